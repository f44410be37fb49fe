/*
 * Starts the requests of the room's handlers and returns the builder unfinished, so that the
 * caller can add its own keys before build().
 */
#include "games/tienlen/handlers/TienLenHandler.h"

#include "platform/net/Value.h"

namespace quorva::games::tienlen {

protocol::RequestBuilder TienLenHandler::tienLenRequest(
    protocol::tienlen::TienLenOperationCode code, std::int32_t kind, bool withSubCode) const {
    protocol::RequestBuilder builder(code);
    if (withSubCode) {
        builder.subCode(kTienLen);
    }
    builder.serverType(kind).put(protocol::ParameterKey::RoomId, net::Value(roomId()));
    return builder;
}

}  // namespace quorva::games::tienlen
