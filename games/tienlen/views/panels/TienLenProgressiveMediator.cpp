/*
 * Sets up the jackpot panel and redraws it on each PROGRESSIVE_ITEM_UPDATE.
 */
#include "games/tienlen/views/panels/TienLenProgressiveMediator.h"

#include "games/tienlen/models/TienLenProgressiveModel.h"

namespace quorva::games::tienlen {

void TienLenProgressiveMediator::onRegister() {
    auto& v = view();
    // Both models are handed over before Init, so they are in place when it runs.
    v.soundModel = soundModel;
    v.tienLenProgressiveModel = tienLenProgressiveModel;
    v.Init();
    listen(dispatcher(), TienLenProgressiveModel::PROGRESSIVE_ITEM_UPDATE,
           [this] { view().UpdateView(); });
}

}  // namespace quorva::games::tienlen
