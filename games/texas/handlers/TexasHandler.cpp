/*
 * Starts the game server's requests and prepares server texts for display; the concrete handlers
 * add their own parameters to the returned builder and send it.
 */
#include "games/texas/handlers/TexasHandler.h"

#include "common/rooms/RoomCommand.h"
#include "platform/net/Value.h"
#include "platform/ui/RichText.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::games::texas {

protocol::RequestBuilder TexasHandler::texasRequest(std::uint8_t code, Kind kind,
                                                    bool subCode) const {
    constexpr auto texas = static_cast<std::int32_t>(protocol::ServerTypeCode::TexasHoldem);
    protocol::RequestBuilder builder(code);
    // Kind::RoomType without a room item falls back to the Texas server kind, so key 0 is set in
    // either case.
    const std::int32_t type =
        kind == Kind::RoomType ? (roomItem ? roomItem->RoomType : texas) : texas;
    builder.serverType(type).put(protocol::ParameterKey::RoomId, common::roomIdOf(roomItem));
    // The sub-code is the Texas kind even when key 0 carries another room type.
    if (subCode) {
        builder.subCode(texas);
    }
    return builder;
}

std::string TexasHandler::escaped(const protocol::Response& reply) {
    return ui::escapeRichText(debugMessage(reply));
}

}  // namespace quorva::games::texas
