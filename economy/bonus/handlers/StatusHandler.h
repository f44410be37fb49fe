#pragma once

#include <memory>

#include "common/context/ContextViewObject.h"
#include "common/service/ServiceHandler.h"
#include "economy/bonus/IBonusModel.h"
#include "economy/bonus/IBonusStateMachine.h"
#include "economy/bonus/ITimerBonusModel.h"
#include "economy/bonus/handlers/BonusStatusRetry.h"
#include "platform/ioc/EventDispatcher.h"

namespace quorva::economy {

// 48: asks for the wheel's setting and prizes and the last bonus time. A
// refused or unreadable reply changes no model; the status is asked again
// after RetryDelay(n) seconds (60, doubling, at most 15 minutes), so the
// module does not rest in status_waiting for good.
class StatusHandler : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        BSM = injector.get<IBonusStateMachine>();
        bonusModel = injector.get<IBonusModel>();
        timer = injector.get<ITimerBonusModel>();
        contextView = injector.tryGet<common::ContextViewObject>();
        retries = injector.get<BonusStatusRetry>();
        events = injector.get<ioc::EventDispatcher>();
    }
    void Execute() override;

    // The wait before the n-th new try (n from 1).
    static float RetryDelay(int attempt);

    std::shared_ptr<IBonusStateMachine> BSM;
    std::shared_ptr<IBonusModel> bonusModel;
    std::shared_ptr<ITimerBonusModel> timer;
    std::shared_ptr<common::ContextViewObject> contextView;
    std::shared_ptr<BonusStatusRetry> retries;
    std::shared_ptr<ioc::EventDispatcher> events;

  private:
    void reply(const protocol::Response& response);
    void retry();
};

}  // namespace quorva::economy
