#pragma once

#include <memory>
#include <string_view>

#include "common/crosscontext/IBankModel.h"
#include "common/service/ServiceHandler.h"
#include "economy/bank/IBankStateMachine.h"

namespace quorva::economy {

// 37: sends a TransferItem as 35, with the waiting overlay up and the give
// dialog closed. The reply's 35 (a BankTransferItem) updates the bank with
// the giver's new bank and says "Transfer success."; a refusal shows the
// server's text; each ends with the overlay gone and the machine in show. A
// reply that comes after the machine stopped waiting for it only updates
// the bank.
class BankTransferHandler : public common::ServiceHandler {
  public:
    static constexpr std::string_view SUCCESS = "Transfer success.";
    static constexpr std::string_view UNREADABLE = "The transfer's answer could not be read.";

    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        BSM = injector.get<IBankStateMachine>();
        bankModel = injector.get<common::IBankModel>();
    }
    void Execute() override;

    std::shared_ptr<IBankStateMachine> BSM;
    std::shared_ptr<common::IBankModel> bankModel;

  private:
    void request();
    void reply(const protocol::Response& response);
    void finish(BankTrigger trigger, std::string_view message);
};

}  // namespace quorva::economy
