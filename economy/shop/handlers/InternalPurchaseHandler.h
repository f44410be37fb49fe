#pragma once

#include <memory>
#include <string_view>

#include "common/crosscontext/IBankModel.h"
#include "common/crosscontext/IPlayerPrefsService.h"
#include "common/service/ServiceHandler.h"
#include "economy/shop/IShopStateMachine.h"
#include "platform/store/IStore.h"

namespace quorva::economy {

// 52: books a purchase (35: the whole PurchaseItem). The reply's 39 (the
// buyer's BankItem, absolute balances) updates the shared bank, the pending
// entry of the booked TransactionId (35) is deleted and its store
// transaction confirmed, and the machine completes. The server is the only
// source of credit; a refusal or an unreadable reply changes nothing saved.
// Receipts are registered as log secrets and never written to the log.
class InternalPurchaseHandler : public common::ServiceHandler {
  public:
    static constexpr std::string_view UNREADABLE = "The purchase reply could not be read.";
    static constexpr std::string_view NO_ANSWER_KEPT =
        "No answer from server. Your purchase is kept and will be confirmed later.";

    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        SM = injector.get<IShopStateMachine>();
        bankModel = injector.get<common::IBankModel>();
        prefs = injector.get<common::IPlayerPrefsService>();
        Store = injector.tryGet<store::IStore>();
    }
    void Execute() override;

    std::shared_ptr<IShopStateMachine> SM;
    std::shared_ptr<common::IBankModel> bankModel;
    std::shared_ptr<common::IPlayerPrefsService> prefs;
    std::shared_ptr<store::IStore> Store;

  private:
    void request(const protocol::PurchaseItem& item);
    void reply(const protocol::Response& response);
};

}  // namespace quorva::economy
