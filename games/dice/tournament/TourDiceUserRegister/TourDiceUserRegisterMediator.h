#pragma once

#include <memory>

#include "common/models/SoundModel.h"
#include "games/dice/tournament/TourDiceUserRegister/TourDiceUserRegisterView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// Sends the registration (114) from the pop-up's buy, closes the pop-up on
// success or a close, and shows the server's refusal in it.
class TourDiceUserRegisterMediator : public ioc::MediatorFor<TourDiceUserRegisterView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<protocol::RoomItem> RoomItem;
    std::shared_ptr<common::ISoundModel> roomSoundModel;
    std::shared_ptr<IDiceTourModel> TourModel;
    std::shared_ptr<IDiceUserModel> DiceUserModel;
    std::shared_ptr<IDiceStateModel> DiceStateModel;

  private:
    void OnRegisterTour();
    void OnClose();
    void click();
};

}  // namespace quorva::games::dice
