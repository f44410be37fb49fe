#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/crosscontext/IShopModel.h"
#include "common/models/IMainUserModel.h"
#include "economy/shop/IShopStateMachine.h"
#include "economy/shop/services/IQuorvaIAPService.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::economy {

// What both purchase services do alike: the catalogue request, the messages
// of the error roads and the internal road's request (52).
class QuorvaIAPServiceBase : public IQuorvaIAPService {
  public:
    static constexpr std::string_view GUEST_NOT_ALLOWED = "Guest User Not Allowed";
    static constexpr std::string_view COMPLETED = "Transaction Completed.";
    static constexpr std::string_view COMPLETED_STORE = "Transaction Completed!!";
    static constexpr std::string_view NOT_AVAILABLE = "Product Not Available To Purchase";

    void inject(ioc::Injector& injector);

    void Product() override;
    void ProductSuccess() override { Initialize(); }
    void ProductError(const common::MessageItem& errorItem) override;
    void InternalPurchase(const protocol::PurchaseItem& item) override;
    void InternalPurchaseError(const common::MessageItem& errorItem) override;

    // A product sold for real money: its currency slug is exactly "money".
    static bool IsMoneyProduct(const protocol::ProductItem& product);

    std::shared_ptr<ioc::EventDispatcher> Dispatcher;
    std::shared_ptr<IShopStateMachine> SM;
    std::shared_ptr<common::IShopModel> ShopModel;
    std::shared_ptr<common::IMainUserModel> MainUser;

  protected:
    void message(std::string_view text);
    void notice(std::string_view text);
    // Back to shop_ready; a service with work left continues from there.
    virtual void ready();
    bool isGuest() const;
    std::optional<protocol::ProductItem> product(const protocol::PurchaseItem& item) const;
    // The internal road: the shop's own store, booked by 52.
    void internalRoad(protocol::PurchaseItem item);
};

}  // namespace quorva::economy
