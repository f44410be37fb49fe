#pragma once

#include <memory>
#include <string_view>

#include "common/service/ServiceHandler.h"
#include "economy/shop/IShopStateMachine.h"
#include "economy/shop/handlers/IPaymentLinkOpener.h"

namespace quorva::economy {

// 51: asks for a web payment of the item's product (46); the reply's 35 (a
// PaypalPaymentItem) names the payment page by its "approval_url" links,
// each opened in the page (browser build) or the system's browser, and the
// purchase succeeds. A reply without an openable approval link is the
// error "Payment link missing" and opens nothing.
class PaypalPaymentHandler : public common::ServiceHandler {
  public:
    static constexpr std::string_view APPROVAL_URL = "approval_url";
    static constexpr std::string_view LINK_MISSING = "Payment link missing";
    static constexpr std::string_view UNREADABLE = "The payment could not be read.";

    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        SM = injector.get<IShopStateMachine>();
        opener = injector.tryGet<IPaymentLinkOpener>();
    }
    void Execute() override;

    std::shared_ptr<IShopStateMachine> SM;
    std::shared_ptr<IPaymentLinkOpener> opener;

  private:
    void reply(const protocol::Response& response);
};

}  // namespace quorva::economy
