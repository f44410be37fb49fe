/*
 * Turns status codes and debug levels into fixed names; the views point at literals, so they stay
 * valid for the whole run.
 */
#include "platform/net/StatusCode.h"

#include <array>

namespace quorva::net {

// The enum value is the index, so the names must keep the enum's order: TimedOut is 9 and picks
// the tenth name. Values from 16 up give "Unknown".
std::string_view statusName(StatusCode status) {
    static constexpr std::array<std::string_view, 16> names{
        "Connect",
        "Connected",
        "ConnectFailed",
        "ReceiveFailed",
        "EncryptionEstablished",
        "EncryptionFailed",
        "SecurityExceptionOnConnect",
        "Disconnected",
        "ConnectionException",
        "TimedOut",
        "DisconnectedByServer",
        "DisconnectedByServerUserLimit",
        "DisconnectedByServerLogic",
        "QueueOutgoingReliableWarning",
        "QueueIncomingReliableWarning",
        "SendError",
    };
    auto i = static_cast<std::size_t>(status);
    return i < names.size() ? names[i] : "Unknown";
}

std::string_view debugLevelName(DebugLevel level) {
    switch (level) {
        case DebugLevel::Error:
            return "ERROR";
        case DebugLevel::Warning:
            return "WARNING";
        case DebugLevel::Info:
            return "INFO";
    }
    // Reached by values outside the three levels, such as 0 or 4.
    return "ALL";
}

}  // namespace quorva::net
