/*
 * Turns event kinds into names and builds the events a call queues. The three specialised builders
 * start from callEvent(), which sets kind and connection, and then add their own payload; fields
 * not set keep the defaults of CallEvent.
 */
#include "platform/videocall/CallTypes.h"

#include <array>

namespace quorva::videocall {

std::string_view callEventName(CallEventKind kind) {
    // The names come from the same macro list as the enum, so the positions agree: CallAccepted is
    // 0 and DataMessage is 10.
    static constexpr std::array names{
#define QUORVA_CALL_EVENT_NAME(name) std::string_view{#name},
        QUORVA_CALL_EVENT_KINDS(QUORVA_CALL_EVENT_NAME)
#undef QUORVA_CALL_EVENT_NAME
    };
    const auto index = static_cast<std::size_t>(kind);
    // A value cast from outside the enum, such as 11, gives "Invalid".
    return index < names.size() ? names[index] : std::string_view{"Invalid"};
}

CallEvent callEvent(CallEventKind kind, ConnectionId connection) {
    CallEvent event;
    event.kind = kind;
    event.connection = connection;
    return event;
}

CallEvent textEvent(CallEventKind kind, std::string text, ConnectionId connection) {
    CallEvent event = callEvent(kind, connection);
    event.text = std::move(text);
    return event;
}

CallEvent acceptedEvent(ConnectionId connection, std::string userKey) {
    CallEvent event = callEvent(CallEventKind::CallAccepted, connection);
    event.userKey = std::move(userKey);
    return event;
}

CallEvent frameEvent(ConnectionId connection, std::shared_ptr<const VideoFrame> frame) {
    CallEvent event = callEvent(CallEventKind::FrameUpdate, connection);
    event.frame = std::move(frame);
    return event;
}

}  // namespace quorva::videocall
