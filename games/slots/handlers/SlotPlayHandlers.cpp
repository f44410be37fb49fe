/*
 * Sends the spin, stop and join requests of a machine and deals with their replies. Each Execute
 * looks for a reply first, then ignores a server event, and otherwise treats the call as the
 * player's wish and builds a request. An accepted reply is just logged and changes nothing here.
 */
#include "games/slots/handlers/SlotPlayHandlers.h"

#include "common/rooms/RoomEvent.h"
#include "games/slots/SlotEvent.h"
#include "platform/log/Log.h"

namespace quorva::games::slots {

using protocol::slots::SlotKeys;

namespace {

// Despite the name, accepted replies are logged with this line too; an absent debug message leaves
// a gap before the code.
std::string refusalLine(std::string_view handler, const protocol::Response& reply) {
    return std::string(handler) + ":: " + reply.DebugMessage().value_or("") + " " +
           std::to_string(reply.ReturnCode());
}

}  // namespace

void SlotSpinHandler::Execute() {
    if (const auto* reply = response()) {
        log::info(refusalLine("SlotSpinHandler", *reply));
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            refused(*reply, SlotEvent::SPIN_FAIL, true);
        }
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    const auto* spin = event().dataAs<protocol::slots::SpinItem>();
    if (spin == nullptr) {
        log::error("SlotSpinHandler:: needs a SpinItem");
        return;
    }
    // A fresh item carries the bet level alone, so other fields set by the sender of the event
    // stay out of the request.
    protocol::slots::SpinItem bet;
    bet.BetCreditPerLine = spin->BetCreditPerLine;
    auto request = slotRequest(protocol::SlotOperationCode::Spin);
    put(request, SlotKeys::Spin, bet);
    send(request.build());
}

void SlotSpinStopHandler::Execute() {
    if (const auto* reply = response()) {
        log::info(refusalLine("SlotSpinStopHandler", *reply));
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            // A refused stop goes out as the same event as a refused spin, so listeners cannot
            // tell the two apart.
            refused(*reply, SlotEvent::SPIN_FAIL, true);
        }
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    send(slotRequest(protocol::SlotOperationCode::SpinStop).build());
}

void SlotJoinMachineHandler::Execute() {
    if (const auto* reply = response()) {
        log::info(refusalLine("SlotJoinMachineHandler", *reply));
        if (reply->ReturnCode() == NO_CREDIT) {
            dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN);
        }
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    const auto machineId = event().text();
    auto request = slotRequest(protocol::SlotOperationCode::JoinMachine);
    // Without a text in the event the key is still sent, with an empty id.
    put(request, SlotKeys::MachineId, machineId ? std::string(*machineId) : std::string());
    send(request.build());
}

}  // namespace quorva::games::slots
