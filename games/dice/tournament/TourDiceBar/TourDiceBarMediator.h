#pragma once

#include <memory>

#include "common/models/SoundModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/tournament/TourDiceBar/TourDiceBarView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// Follows the tournament item and the play clock in the bar; its buttons
// open the settings form (state 17) or the host controls, and the
// contestants list.
class TourDiceBarMediator : public ioc::MediatorFor<TourDiceBarView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IDiceStateModel> DiceStateModel;
    std::shared_ptr<common::ICountDownClockModel> TourClockModel;
    std::shared_ptr<common::IMainUserModel> UserModel;
    std::shared_ptr<IDiceTourModel> TourModel;
    std::shared_ptr<common::ISoundModel> soundModel;

  private:
    void OnSetting();
    void OnUserList();
};

}  // namespace quorva::games::dice
