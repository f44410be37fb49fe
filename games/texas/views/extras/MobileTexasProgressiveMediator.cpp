/*
 * Assigns both models before Init, which already reads the last winner from one of them, then
 * refreshes the panel on each progressive update.
 */
#include "games/texas/views/extras/MobileTexasProgressiveMediator.h"

#include "platform/ioc/EventKey.h"

namespace quorva::games::texas {

void MobileTexasProgressiveMediator::onRegister() {
    auto& v = view();
    v.soundModel = soundModel;
    v.texasProgressiveModel = texasProgressiveModel;
    v.Init();
    listen(dispatcher(), ioc::EventKeyView(TexasProgressiveModel::PROGRESSIVE_ITEM_UPDATE),
           [this](const ioc::Event&) { view().UpdateView(); });
}

}  // namespace quorva::games::texas
