#pragma once

#include <memory>

#include "games/dice/tournament/TourDiceSetting/TourDiceSettingView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// Closes the set-up form and sends its tournament item (108).
class TourDiceSettingMediator : public ioc::MediatorFor<TourDiceSettingView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IDiceTourModel> TourModel;
};

}  // namespace quorva::games::dice
