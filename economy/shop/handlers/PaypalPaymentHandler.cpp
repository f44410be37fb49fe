/*
 * Asks the server for a web payment and opens the approval page its reply names. Execute sends the
 * product id and arms the wait for an answer; the response comes back through Execute and goes to
 * reply. There the payment is read, one approval link is chosen and opened, and the machine is
 * told the outcome. Each early return in reply reports a PurchaseError first, so the machine is
 * not left waiting.
 */
#include "economy/shop/handlers/PaypalPaymentHandler.h"

#include <optional>
#include <string>

#include "common/config/RuntimePlatform.h"
#include "economy/shop/handlers/ShopRequest.h"
#include "platform/log/Log.h"
#include "protocol/shared/MessageValues.h"

namespace quorva::economy {

using Key = protocol::ParameterKey;

void PaypalPaymentHandler::Execute() {
    if (const auto* r = response()) {
        reply(*r);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    const auto* item = event().dataAs<protocol::PurchaseItem>();
    // Missing event data or a missing product id becomes an empty text; the request is still sent
    // and the server decides.
    const std::string productId = item ? item->ProductId.value_or(std::string()) : std::string();
    log::info("PaypalPaymentHandler send " + productId);
    send(shopRequest(protocol::ClientOperationCode::PaypalPayment)
             .put(Key::Text, net::Value(productId))
             .build());
    SM->AwaitReply(ShopStates::purchase, std::string(NO_ANSWER));
}

void PaypalPaymentHandler::reply(const protocol::Response& response) {
    if (response.ReturnCode() != protocol::RETURN_OK) {
        SM->PurchaseError(common::MessageItem{response.DebugMessage().value_or(std::string())});
        return;
    }
    std::string error;
    const auto payment =
        protocol::readJson<protocol::PaypalPaymentItem>(response, Key::Payload, &error);
    if (!payment) {
        log::error("PaypalPaymentHandler:: no readable payment: " + error);
        SM->PurchaseError(common::MessageItem{std::string(UNREADABLE)});
        return;
    }
    // Only the first approval link that is a safe web address is opened.
    std::optional<std::string> approval;
    // The loop runs on after a match only to log what is passed over. With the links "self",
    // "approval_url" to an ftp address, "approval_url" to https page A and "approval_url" to https
    // page B, page A is chosen and the second and fourth links are logged.
    for (const auto& link :
         payment->links.value_or(std::vector<protocol::PaypalPaymentItem::Link>{})) {
        const std::string href = link.href.value_or(std::string());
        if (link.rel != std::string(APPROVAL_URL)) {
            continue;
        }
        if (!IPaymentLinkOpener::IsOpenable(href)) {
            log::warning("PaypalPaymentHandler:: an approval link that is not a safe web address");
            continue;
        }
        if (approval) {
            log::warning("PaypalPaymentHandler:: a further approval link is not opened");
            continue;
        }
        approval = href;
    }
    // Also reached when approval links were present but IsOpenable refused them.
    if (!approval) {
        SM->PurchaseError(common::MessageItem{std::string(LINK_MISSING)});
        return;
    }
    if (!opener) {
        log::warning("PaypalPaymentHandler:: no opener for " + *approval);
    } else if (common::currentPlatform() == common::RuntimePlatform::WebGLPlayer) {
        opener->OpenInPage(*approval);
    } else {
        opener->OpenInBrowser(*approval);
    }
    // The reported item carries just the product id from the reply, with no transaction id or
    // receipt. No balance changes in this handler.
    protocol::PurchaseItem item;
    item.ProductId = protocol::readText(response, Key::Text);
    SM->PurchaseSuccess(item);
}

}  // namespace quorva::economy
