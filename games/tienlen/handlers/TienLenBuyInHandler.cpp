/*
 * Handles a buy-in in both directions, depending on what triggered it. A reply updates the bank or
 * reports failure, a server event is ignored, and anything else is taken as the room's wish to buy
 * in and becomes a request.
 */
#include "games/tienlen/handlers/TienLenBuyInHandler.h"

#include "common/context/DataItems.h"
#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"
#include "platform/net/Value.h"
#include "protocol/shared/UserItem.h"

namespace quorva::games::tienlen {
namespace {
constexpr std::string_view kName = "TienLenBuyInHandler";
}

void TienLenBuyInHandler::Execute() {
    using Key = protocol::ParameterKey;
    if (const auto* reply = response()) {
        logReply(kName, *reply);
        // A refusal sends two events: one carries the server's text for display, the other tells
        // listeners that the buy-in has ended without success.
        if (!ok(*reply)) {
            common::MessageItem message;
            message.Message = debugMessage(*reply);
            dispatcher().dispatch(common::MessageEvent::MESSAGE, message);
            dispatcher().dispatch(common::RoomEvent::BUYIN_FAIL);
            return;
        }
        const auto bank = readKey<protocol::BankItem>(
            *reply, static_cast<std::uint8_t>(Key::RoomBankItem), kName);
        // An accepted reply without a readable bank item also counts as failed; readKey has logged
        // the reason, and the bank stays unchanged.
        if (!bank) {
            dispatcher().dispatch(common::RoomEvent::BUYIN_FAIL);
            return;
        }
        log::info(std::string(kName) + ":: room " +
                  protocol::readText(*reply, Key::RoomId).value_or("") + " amount " +
                  protocol::readText(*reply, Key::BuyInAmount).value_or("") + " credit " +
                  protocol::readText(*reply, Key::GameCredit).value_or("") + " user " +
                  protocol::readText(*reply, Key::RoomUser).value_or(""));
        // The bank is injected with tryGet and may be missing.
        if (bankModel) {
            bankModel->UpdateItem(*bank);
        }
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    const auto amount = event().number();
    if (!amount) {
        log::error("TienLenBuyInHandler:: needs an amount");
        return;
    }
    auto request = tienLenRequest(protocol::tienlen::TienLenOperationCode::BuyIn, roomType(), true);
    request.put(Key::BuyInAmount, net::Value(static_cast<std::int64_t>(*amount)));
    send(request.build());
}

}  // namespace quorva::games::tienlen
