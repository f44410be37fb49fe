#pragma once

#include <memory>
#include <optional>

#include "common/context/ContextViewObject.h"
#include "common/crosscontext/IBankModel.h"
#include "common/service/ServiceHandler.h"
#include "economy/bonus/IBonusModel.h"
#include "economy/bonus/IBonusStateMachine.h"
#include "economy/bonus/ITimerBonusModel.h"
#include "platform/engine/Routine.h"

namespace quorva::economy {

// 49: spins. A good reply sets the last bonus, the result and the setting,
// fires state_spin_success (the wheel takes the win index from the list as it
// was), refills the prizes and, BANK_DELAY_SECONDS later on the module's
// component, hands the reply's bank to the shared bank, unless a newer bank
// came in between (it already holds the spin). A refusal or an unreadable
// reply shows a toast and takes the spin-error road.
class SpinHandler : public common::ServiceHandler {
  public:
    static constexpr float BANK_DELAY_SECONDS = 5.0f;

    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        BSM = injector.get<IBonusStateMachine>();
        bonusModel = injector.get<IBonusModel>();
        timer = injector.get<ITimerBonusModel>();
        bankModel = injector.get<common::IBankModel>();
        contextView = injector.tryGet<common::ContextViewObject>();
    }
    void Execute() override;

    std::shared_ptr<IBonusStateMachine> BSM;
    std::shared_ptr<IBonusModel> bonusModel;
    std::shared_ptr<ITimerBonusModel> timer;
    std::shared_ptr<common::IBankModel> bankModel;
    std::shared_ptr<common::ContextViewObject> contextView;

  private:
    void reply(const protocol::Response& response);
    void refuse(const std::string& message);
    static engine::Routine UpdateBank(std::shared_ptr<common::IBankModel> bank,
                                      protocol::BankItem item, std::string before);
};

}  // namespace quorva::economy
