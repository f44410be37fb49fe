/*
 * Starts a video chat request with the server kind and room id already set; the caller adds the
 * operation's own parameters.
 */
#include "protocol/videochat/VideoChatKeys.h"

#include "platform/net/Value.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::protocol::videochat {

RequestBuilder videoChatRequest(std::uint8_t code, const std::string& roomId) {
    RequestBuilder request(code);
    request.serverType(ServerTypeCode::VideoChat).put(ParameterKey::RoomId, roomId);
    return request;
}

}  // namespace quorva::protocol::videochat
