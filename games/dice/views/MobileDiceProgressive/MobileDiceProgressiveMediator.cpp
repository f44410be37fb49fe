/*
 * Connects the golden pot view to its models. Each PROGRESSIVE_ITEM_UPDATE event carries no data
 * here; it only makes the view read the pot record again.
 */
#include "games/dice/views/MobileDiceProgressive/MobileDiceProgressiveMediator.h"

#include "games/dice/models/DiceProgressiveModel.h"

namespace quorva::games::dice {

void MobileDiceProgressiveMediator::inject(ioc::Injector& injector) {
    diceUserModel = injector.tryGet<IDiceUserModel>();
    diceProgressiveModel = injector.tryGet<IDiceProgressiveModel>();
    roomSoundModel = injector.tryGet<common::ISoundModel>();
}

void MobileDiceProgressiveMediator::onRegister() {
    auto& v = view();
    v.diceUserModel = diceUserModel;
    v.ProgressiveModel = diceProgressiveModel;
    v.roomSoundModel = roomSoundModel;
    // Init reads the record at once, so the models must be set before it.
    v.Init();
    listen(dispatcher(), ioc::EventKeyView(DiceProgressiveModel::PROGRESSIVE_ITEM_UPDATE),
           [this] { view().ProgressiveItemUpdate(); });
}

}  // namespace quorva::games::dice
