/*
 * Init follows the model assignments because it counts the model's lines, and it precedes the
 * listener whose events call UpdateView.
 */
#include "games/tienlen/views/panels/MobileTienLenMessageMediator.h"

#include "games/tienlen/TienLenEvent.h"

namespace quorva::games::tienlen {

void MobileTienLenMessageMediator::onRegister() {
    auto& v = view();
    v.messageModel = messageModel;
    v.soundModel = soundModel;
    v.Init();
    listen(dispatcher(), TienLenEvent::Events::UPDATE_MESSAGE, [this] { view().UpdateView(); });
}

}  // namespace quorva::games::tienlen
