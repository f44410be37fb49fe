/*
 * Declares the lobby events numbered 202 to 211 by handing one name-and-number list to
 * QUORVA_CODE_TABLE, with std::int32_t as the number type, so an event is added or renumbered in
 * that list alone.
 */
#pragma once

#include "protocol/shared/CodeTable.h"

namespace quorva::protocol {

// Server events of the lobby's modules.
#define QUORVA_LOBBY_EVENT_CODE(X) \
    X(PrivateChat, 202)            \
    X(SendFriendRequest, 203)      \
    X(DenyFriendRequest, 204)      \
    X(AcceptFriendRequest, 205)    \
    X(UnFriend, 206)               \
    X(BlockFriend, 207)            \
    X(UnBlockFriend, 208)          \
    X(Transfer, 209)               \
    X(UpdateFriend, 210)           \
    X(PlayGift, 211)
QUORVA_CODE_TABLE(LobbyEventCode, std::int32_t, QUORVA_LOBBY_EVENT_CODE)

}  // namespace quorva::protocol
