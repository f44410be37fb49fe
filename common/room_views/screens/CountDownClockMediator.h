#pragma once

#include <memory>

#include "common/models/ICountDownClockModel.h"
#include "common/room_views/screens/CountDownClockView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::common {

// Shows the room clock ("game_clock"): its current value at once, then every
// "clock_update" on the room. An update without an integer is logged and
// ignored.
class CountDownClockMediator : public ioc::MediatorFor<CountDownClockView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<ICountDownClockModel> clockModel;
};

}  // namespace quorva::common
