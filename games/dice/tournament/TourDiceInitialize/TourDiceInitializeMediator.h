#pragma once

#include <memory>

#include "games/dice/tournament/TourDiceInitialize/TourDiceInitializeView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// Keeps the lobby on the tournament item, the start clock and the
// contestants list; opens registration and asks for the contestants (115).
class TourDiceInitializeMediator : public ioc::MediatorFor<TourDiceInitializeView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IDiceTourModel> TourModel;
    std::shared_ptr<IDiceTourUserListModel> diceTourUserListModel;
    std::shared_ptr<common::ICountDownClockModel> StartTourClockModel;
    std::shared_ptr<common::ISoundModel> soundModel;

  private:
    void OnRegisterClick();
    void OnRefresh();
    void click();
};

}  // namespace quorva::games::dice
