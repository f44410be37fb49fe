#pragma once

#include <memory>

#include "common/crosscontext/IBankModel.h"
#include "common/service/ServiceHandler.h"
#include "economy/bank/IBankStateMachine.h"

namespace quorva::economy {

// 36: asks for the player's bank; the reply's 39 (a BankItem JSON) updates
// the shared bank and the machine shows. A refusal or an unreadable bank
// takes the error road and leaves the bank as it is; a reply that comes
// after the machine stopped waiting for it only updates the bank.
class BankStatusHandler : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        BSM = injector.get<IBankStateMachine>();
        bankModel = injector.get<common::IBankModel>();
    }
    void Execute() override;

    std::shared_ptr<IBankStateMachine> BSM;
    std::shared_ptr<common::IBankModel> bankModel;

  private:
    void reply(const protocol::Response& response);
};

}  // namespace quorva::economy
