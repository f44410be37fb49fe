#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "economy/shop/IShopStateMachine.h"
#include "economy/shop/services/IQuorvaIAPService.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

// The commands bound to the shop machine's trigger names, and its start.
// Each writes a log line with the current state first; the purchase commands
// add the product (never the receipt).
namespace quorva::economy {

// Base: the machine and the purchase service.
class ShopStateCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) {
        SM = injector.get<IShopStateMachine>();
        IAPService = injector.get<IQuorvaIAPService>();
        MainUser = injector.tryGet<common::IMainUserModel>();
    }

    std::shared_ptr<IShopStateMachine> SM;
    std::shared_ptr<IQuorvaIAPService> IAPService;
    std::shared_ptr<common::IMainUserModel> MainUser;

  protected:
    void logState(const char* name) const;
    // With the product of the event's item and, when asked, the user's provider.
    void logPurchase(const char* name, bool withProvider) const;
    const protocol::PurchaseItem& purchaseItem() const;
    const common::MessageItem& messageItem() const;
};

// After the module's own start: attaches the view controller, starts the
// catalogue load, then adds the global gift screen.
class ShopStartCommand : public ShopStateCommand {
  public:
    static constexpr const char* CONTROLLER_NAME = "ShopViewController";
    static constexpr const char* CONTROLLER_SCRIPT =
        "Assets.Quorva.ShopModule.Views.MobileView.ShopViewController";
    void execute() override;
};

#define QUORVA_SHOP_STATE_COMMAND(Name)    \
    class Name : public ShopStateCommand { \
      public:                              \
        void execute() override;           \
    };

QUORVA_SHOP_STATE_COMMAND(ShopInitializeStateCommand)
QUORVA_SHOP_STATE_COMMAND(ShopProductStateCommand)
QUORVA_SHOP_STATE_COMMAND(ShopProductSuccessStateCommand)
QUORVA_SHOP_STATE_COMMAND(ShopProductErrorStateCommand)
QUORVA_SHOP_STATE_COMMAND(ShopPurchaseInitializeStateCommand)
QUORVA_SHOP_STATE_COMMAND(ShopPurchaseStateCommand)
QUORVA_SHOP_STATE_COMMAND(ShopPurchaseSuccessStateCommand)
QUORVA_SHOP_STATE_COMMAND(ShopPurchaseErrorStateCommand)
QUORVA_SHOP_STATE_COMMAND(ShopInternalPurchaseStateCommand)
QUORVA_SHOP_STATE_COMMAND(ShopInternalPurchaseSuccessStateCommand)
QUORVA_SHOP_STATE_COMMAND(ShopInternalPurchaseErrorStateCommand)
QUORVA_SHOP_STATE_COMMAND(ShopReadyStateCommand)

#undef QUORVA_SHOP_STATE_COMMAND

}  // namespace quorva::economy
