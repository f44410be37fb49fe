/*
 * Fetches the product catalogue for the shop's state machine. The first run sends the request and
 * starts the wait; the run with the response either stores the list or reports a ProductError.
 */
#include "economy/shop/handlers/ProductHandler.h"

#include <string>
#include <vector>

#include "economy/shop/handlers/ShopRequest.h"
#include "platform/log/Log.h"
#include "protocol/shared/MessageValues.h"

namespace quorva::economy {

using Key = protocol::ParameterKey;

void ProductHandler::Execute() {
    const auto* r = response();
    if (r == nullptr) {
        if (serverEvent() == nullptr) {
            log::info("ProductHandler send");
            send(shopRequest(protocol::ClientOperationCode::ShopStatus).build());
            SM->AwaitReply(ShopStates::product, std::string(NO_ANSWER));
        }
        return;
    }
    if (r->ReturnCode() != protocol::RETURN_OK) {
        SM->ProductError(common::MessageItem{r->DebugMessage().value_or(std::string())});
        return;
    }
    std::string error;
    const auto list =
        protocol::readJson<std::vector<protocol::ProductItem>>(*r, Key::Payload, &error);
    // This tests whether the list could be read, not whether it has entries: an empty catalogue
    // goes on as a success with 0 products.
    if (!list) {
        log::error("ProductHandler:: no readable catalogue: " + error);
        SM->ProductError(common::MessageItem{std::string(UNREADABLE)});
        return;
    }
    log::info("ProductHandler:: " + std::to_string(list->size()) + " products");
    // Stored before the trigger fires, so whatever runs on product success finds the new
    // catalogue.
    ShopModel->ADD(*list);
    SM->StateFire(ShopTrigger::state_product_success);
}

}  // namespace quorva::economy
