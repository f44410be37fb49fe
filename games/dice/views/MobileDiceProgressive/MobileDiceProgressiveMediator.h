#pragma once

#include <memory>

#include "games/dice/views/MobileDiceProgressive/MobileDiceProgressiveView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// The golden pot panel follows the pot record of the model.
class MobileDiceProgressiveMediator : public ioc::MediatorFor<MobileDiceProgressiveView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IDiceUserModel> diceUserModel;
    std::shared_ptr<IDiceProgressiveModel> diceProgressiveModel;
    std::shared_ptr<common::ISoundModel> roomSoundModel;
};

}  // namespace quorva::games::dice
