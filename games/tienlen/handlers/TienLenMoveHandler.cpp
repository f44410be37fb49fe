/*
 * Sends the player's chosen cards and deals with the answer. An accepted move needs nothing more
 * here, while a refused one shows the server's text and starts the chain that makes the table take
 * the move back.
 */
#include "games/tienlen/handlers/TienLenMoveHandler.h"

#include "common/context/EventNames.h"
#include "games/tienlen/TienLenEvent.h"
#include "platform/net/Value.h"
#include "platform/ui/RichText.h"
#include "protocol/tienlen/TienLenMessages.h"

namespace quorva::games::tienlen {
namespace {
constexpr std::string_view kName = "TienLenMoveHandler";
}

void TienLenMoveHandler::Execute() {
    if (const auto* reply = response()) {
        logReply(kName, *reply);
        if (!ok(*reply)) {
            // The text is escaped so that markup characters in it appear literally.
            dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE,
                                  ui::escapeRichText(debugMessage(*reply)));
            dispatcher().dispatch(TienLenEvent::ErrorEvent::TIENLEN_CAN_NOT_MOVE_ERROR);
        }
        return;
    }
    const auto* bet = event().dataAs<protocol::tienlen::TienLenBetInfo>();
    if (bet == nullptr) {
        log::error("TienLenMoveHandler:: needs a TienLenBetInfo");
        return;
    }
    std::string line = "Sent Card: ";
    // Absent cards count as an empty list for the log only; the request still goes out. Ids 3 and
    // 7 give "Sent Card: 3 7 ".
    for (const auto id : bet->Cards.value_or(std::vector<std::int32_t>{})) {
        line += std::to_string(id) + " ";
    }
    log::info(line);
    auto request = tienLenRequest(protocol::tienlen::TienLenOperationCode::Move, kTienLen, false);
    request.put(static_cast<std::uint8_t>(protocol::tienlen::TienLenParameterKey::BetInfo),
                net::Value(json::write(*bet)));
    send(request.build());
}

}  // namespace quorva::games::tienlen
