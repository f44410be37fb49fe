#pragma once

#include <memory>

#include "games/dice/tournament/TourDiceBar/TourDiceClockView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// Redraws the clock view at each update of the tournament play clock.
class TourDiceClockMediator : public ioc::MediatorFor<TourDiceClockView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IDiceTourModel> TourModel;
    std::shared_ptr<common::ICountDownClockModel> TourClockModel;
};

}  // namespace quorva::games::dice
