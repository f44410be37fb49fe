/*
 * Seeds the view from the clock model, when one is bound, then copies each valid update into it
 * and redraws.
 */
#include "common/room_views/screens/CountDownClockMediator.h"

#include <limits>

#include "common/models/BaseClockModel.h"
#include "platform/log/Log.h"

namespace quorva::common {

void CountDownClockMediator::inject(ioc::Injector& injector) {
    clockModel = injector.tryGet<ICountDownClockModel>(GameClockModel::NAME);
}

void CountDownClockMediator::onRegister() {
    if (clockModel) {
        view().currentTime = clockModel->CurrentTime();
    }
    listen(dispatcher(), "clock_update",
           ioc::EventDispatcher::Listener([this](const ioc::Event& e) {
               const auto seconds = e.number();
               // Checked before the narrowing cast: 2147483648 is one past the int32 maximum, so
               // it is rejected and the old time stays.
               if (!seconds || *seconds < std::numeric_limits<std::int32_t>::min() ||
                   *seconds > std::numeric_limits<std::int32_t>::max()) {
                   log::warning("CountDownClockMediator:: clock_update needs whole seconds");
                   return;
               }
               view().currentTime = static_cast<std::int32_t>(*seconds);
               view().ViewUpdate();
           }));
    // init() draws at once, so the seed must already be in currentTime.
    view().init();
}

}  // namespace quorva::common
