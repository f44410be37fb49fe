#pragma once

#include "protocol/shared/CodeTable.h"

namespace quorva::protocol {

// Parameter keys below 100 that the main server, the module servers and
// every game server share; keys from 100 up belong to each game.
#define QUORVA_PARAMETER_KEY(X) \
    X(ServerType, 0)            \
    X(TimeLimitText, 30)        \
    X(UserKey, 31)              \
    X(LoginItem, 34)            \
    X(Payload, 35)              \
    X(UserItem, 38)             \
    X(BankItem, 39)             \
    X(ReplyModule, 41)          \
    X(ModuleName, 42)           \
    X(DownServerType, 44)       \
    X(ModuleList, 45)           \
    X(Text, 46)                 \
    X(BonusConfig, 50)          \
    X(LastBonusAt, 51)          \
    X(RoomItem, 60)             \
    X(RoomListPart, 61)         \
    X(RoomListFlag, 63)         \
    X(RoomId, 64)               \
    X(RoomKey, 65)              \
    X(RoomUser, 66)             \
    X(RoomUsers, 67)            \
    X(BuyInAmount, 68)          \
    X(RoomBankItem, 71)         \
    X(GameCredit, 72)           \
    X(ChatItem, 73)
QUORVA_CODE_TABLE(ParameterKey, std::uint8_t, QUORVA_PARAMETER_KEY)

}  // namespace quorva::protocol
