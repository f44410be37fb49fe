#pragma once

#include <cstdint>
#include <string_view>

namespace quorva::net {

// Connection states and warnings a client peer reports through its listener.
enum class StatusCode : std::uint8_t {
    Connect,
    Connected,
    ConnectFailed,
    ReceiveFailed,
    EncryptionEstablished,
    EncryptionFailed,
    SecurityExceptionOnConnect,
    Disconnected,
    ConnectionException,
    TimedOut,
    DisconnectedByServer,
    DisconnectedByServerUserLimit,
    DisconnectedByServerLogic,
    QueueOutgoingReliableWarning,
    QueueIncomingReliableWarning,
    SendError,
};

std::string_view statusName(StatusCode status);

// Levels of the peer's debug output.
enum class DebugLevel : std::uint8_t { Error = 1, Warning = 2, Info = 3 };

std::string_view debugLevelName(DebugLevel level);

// Reason carried by a disconnect the server makes (ENet's disconnect data).
// Zero means no reason was given: a time-out.
enum class DisconnectReason : std::uint32_t {
    ByServer = 0x51560001,
    UserLimit = 0x51560002,
    Logic = 0x51560003,
};

}  // namespace quorva::net
