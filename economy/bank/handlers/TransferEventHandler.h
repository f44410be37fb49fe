#pragma once

#include <memory>
#include <string>

#include "common/crosscontext/IBankModel.h"
#include "common/models/IMainUserModel.h"
#include "common/service/ServiceHandler.h"
#include "protocol/shared/BankItem.h"

namespace quorva::economy {

// 209: another player gave coins or gems; 35 is a BankTransferItem. When its
// RecipientBank is the signed-in player's (by UserKey, or by Guid) the bank
// takes it and the message box tells who gave what; a transfer for another
// user, or one that cannot be read, changes nothing. The machine is not
// involved.
class TransferEventHandler : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        bankModel = injector.get<common::IBankModel>();
        mainUserModel = injector.tryGet<common::IMainUserModel>();
    }
    void Execute() override;

    // "player1 Send 1.5M coins to you", the sender's name as written.
    static std::string Notice(const protocol::BankTransferItem& transfer);

    std::shared_ptr<common::IBankModel> bankModel;
    std::shared_ptr<common::IMainUserModel> mainUserModel;

  private:
    bool forMe(const protocol::BankItem& recipient) const;
};

}  // namespace quorva::economy
