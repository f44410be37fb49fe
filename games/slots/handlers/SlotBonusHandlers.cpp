/*
 * Sends the bonus and gamble requests and takes their replies in the same classes. Execute looks
 * for a reply first, then leaves server events alone; what remains is a call from the room itself,
 * which becomes a request. The bonus end and the gamble also put up the waiting screen before
 * sending and take it down on the reply.
 */
#include "games/slots/handlers/SlotBonusHandlers.h"

#include <limits>

#include "games/slots/SlotEvent.h"
#include "platform/log/Log.h"

namespace quorva::games::slots {

using protocol::slots::SlotKeys;

namespace {

void logReply(std::string_view handler, const protocol::Response& reply) {
    log::info(std::string(handler) + ":: " + reply.DebugMessage().value_or("") + " " +
              std::to_string(reply.ReturnCode()));
}

}  // namespace

void SlotBonusEndHandler::Execute() {
    if (const auto* reply = response()) {
        logReply("SlotBonusEndHandler", *reply);
        // Comes before the return code is looked at, so a refusal takes the waiting screen down
        // too.
        hideWaiting();
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            // With false, refused() shows neither the buy-in dialog nor a quick message; the
            // refusal goes out just as the event.
            refused(*reply, SlotEvent::DOUBLE_DOWN_FAIL, false);
        }
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    showWaiting();
    send(slotRequest(protocol::SlotOperationCode::BonusEnd).build());
}

void SlotStartBonusHandler::Execute() {
    if (const auto* reply = response()) {
        logReply("SlotStartBonusHandler", *reply);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    send(slotRequest(protocol::SlotOperationCode::BonusStart).build());
}

void SlotChooseBonusHandler::Execute() {
    if (const auto* reply = response()) {
        logReply("SlotChooseBonusHandler", *reply);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    const auto* card = event().dataAs<protocol::slots::BonusCardItem>();
    if (card == nullptr) {
        log::error("SlotChooseBonusHandler:: needs a BonusCardItem");
        return;
    }
    // A fresh item carries the Index alone to the server; whatever else the screen's card holds is
    // left out.
    protocol::slots::BonusCardItem chosen;
    chosen.Index = card->Index;
    auto request = slotRequest(protocol::SlotOperationCode::BonusChoose);
    put(request, SlotKeys::ChosenCard, chosen);
    send(request.build());
}

void SlotDoubleDownStartHandler::Execute() {
    if (const auto* reply = response()) {
        logReply("SlotDoubleDownStartHandler", *reply);
        hideWaiting();
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            refused(*reply, SlotEvent::DOUBLE_DOWN_FAIL, false);
        }
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    const auto choice = event().number();
    // The range test keeps the cast below from changing the number: 2147483648 does not fit 32
    // bits and ends here.
    if (!choice || *choice < std::numeric_limits<std::int32_t>::min() ||
        *choice > std::numeric_limits<std::int32_t>::max()) {
        log::error("SlotDoubleDownStartHandler:: needs 7 or 8");
        return;
    }
    // Put up after the input check, because a call that sends nothing gets no reply to take the
    // screen down again.
    showWaiting();
    auto request = slotRequest(protocol::SlotOperationCode::BonusDoubleDown);
    put(request, SlotKeys::BigOrSmall, static_cast<std::int32_t>(*choice));
    send(request.build());
}

}  // namespace quorva::games::slots
