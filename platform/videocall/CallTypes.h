#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorva::videocall {

// The library's number for one peer connection of a call.
using ConnectionId = std::int16_t;
// No connection; the call's own camera frames carry it.
inline constexpr ConnectionId kInvalidConnection = -1;

// Pixel layout of frames handed to the client. ABGR names the 32-bit word
// 0xAABBGGRR, so in memory each pixel is the bytes R, G, B, A (the same
// order as image::Image), rows top to bottom, no padding.
enum class PixelFormat { ABGR };

// One decoded picture. `rotation` is the clockwise turn in degrees the
// sender asked for (0, 90, 180, 270).
struct VideoFrame {
    int width = 0;
    int height = 0;
    int rotation = 0;
    std::vector<std::uint8_t> bytes;
};

#define QUORVA_CALL_EVENT_KINDS(X) \
    X(CallAccepted)                \
    X(CallEnded)                   \
    X(FrameUpdate)                 \
    X(ConnectionFailed)            \
    X(ListeningFailed)             \
    X(ConfigurationComplete)       \
    X(ConfigurationFailed)         \
    X(WaitForIncomingCall)         \
    X(Message)                     \
    X(Invalid)                     \
    X(DataMessage)

enum class CallEventKind {
#define QUORVA_CALL_EVENT_ENUM(name) name,
    QUORVA_CALL_EVENT_KINDS(QUORVA_CALL_EVENT_ENUM)
#undef QUORVA_CALL_EVENT_ENUM
};

std::string_view callEventName(CallEventKind kind);

// What a call reports from update(). `connection` names the peer (call
// accepted, call ended, frame update, message, data message); `userKey` is
// the key the peer joined with (call accepted); `frame` and `format` come
// with a frame update; `text` carries errors and messages.
struct CallEvent {
    CallEventKind kind = CallEventKind::Invalid;
    ConnectionId connection = kInvalidConnection;
    std::string userKey;
    std::shared_ptr<const VideoFrame> frame;
    PixelFormat format = PixelFormat::ABGR;
    std::string text;
};

CallEvent callEvent(CallEventKind kind, ConnectionId connection = kInvalidConnection);
CallEvent textEvent(CallEventKind kind, std::string text,
                    ConnectionId connection = kInvalidConnection);
CallEvent acceptedEvent(ConnectionId connection, std::string userKey);
CallEvent frameEvent(ConnectionId connection, std::shared_ptr<const VideoFrame> frame);

}  // namespace quorva::videocall
