#pragma once

#include <memory>

#include "games/dice/views/MobileDiceMessageBoard/MobileDiceMessageBoardView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// The board follows the activity model's two lists; refusals of the
// player's bets and moves become rows of the my list.
class MobileDiceMessageBoardMediator : public ioc::MediatorFor<MobileDiceMessageBoardView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IDiceMessageModel> diceMessageModel;
    std::shared_ptr<IDiceUserModel> diceUserModel;
    std::shared_ptr<IDiceBetMoveHistoryModel> diceBetMoveHistoryModel;
    std::shared_ptr<IDiceSettingModel> diceSettingModel;
    std::shared_ptr<common::ISoundModel> roomSoundModel;
};

}  // namespace quorva::games::dice
