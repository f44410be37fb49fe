/*
 * Reads a gift from a server event and passes it to the shop's state machine. Other runs do
 * nothing, and a gift that is dropped leaves just a log line.
 */
#include "economy/shop/handlers/PlayGiftEventHandler.h"

#include <string>

#include "platform/log/Log.h"
#include "protocol/shared/MessageValues.h"

namespace quorva::economy {

void PlayGiftEventHandler::Execute() {
    const auto* e = serverEvent();
    if (e == nullptr) {
        return;
    }
    std::string error;
    const auto gift =
        protocol::readJson<protocol::PlayGiftItem>(*e, protocol::ParameterKey::Payload, &error);
    if (!gift) {
        log::error("PlayGiftEventHandler:: no readable gift: " + error);
        return;
    }
    // Readable JSON can still lack the key, so this is checked separately.
    if (!gift->ProductKey) {
        log::error("PlayGiftEventHandler:: gift without a product key dropped");
        return;
    }
    SM->PlayGift(*gift);
}

}  // namespace quorva::economy
