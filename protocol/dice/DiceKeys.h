#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "protocol/dice/BetItem.h"
#include "protocol/dice/DealerItem.h"
#include "protocol/dice/DiceItem.h"
#include "protocol/dice/DiceProgressiveItem.h"
#include "protocol/dice/DiceStatusItem.h"
#include "protocol/dice/DiceTourItem.h"
#include "protocol/dice/DiceUserItem.h"
#include "protocol/shared/BankItem.h"
#include "protocol/shared/CodeTable.h"
#include "protocol/shared/IMessage.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/shared/ParameterKey.h"
#include "protocol/shared/RequestBuilder.h"
#include "protocol/shared/TypedKeys.h"
#include "protocol/shared/UserItem.h"

namespace quorva::protocol {

// Parameter keys of the dice server's own values (the shared ones are in
// ParameterKey).
#define QUORVA_DICE_PARAMETER_KEY(X) \
    X(BetItem, 103)                  \
    X(MoveItem, 104)                 \
    X(DiceWinItem1, 106)             \
    X(DiceWinItem2, 107)             \
    X(DiceWinItem3, 108)             \
    X(WinItem, 109)                  \
    X(ServerDealerItem, 112)         \
    X(PlayerDealerItem, 113)         \
    X(DiceStatusItem, 114)           \
    X(DiceUserItem, 115)             \
    X(UserKey, 116)                  \
    X(HistoryList, 121)              \
    X(DiceItemList, 122)             \
    X(WinItemList, 123)              \
    X(DiceTourItem, 124)             \
    X(TourState, 125)                \
    X(DiceProgressiveItem, 126)      \
    X(TourUserList, 127)             \
    X(DiceSettingItem, 128)
QUORVA_CODE_TABLE(DiceParameterKey, std::uint8_t, QUORVA_DICE_PARAMETER_KEY)

namespace dice {

using protocol::DiceParameterKey;

// Dice keys take integers also as decimal text.
template <class T>
using JsonKey = protocol::JsonKey<T>;
template <std::integral I>
using IntegerKey = protocol::IntegerKey<I, IntegerText::Accepted>;
using protocol::put;
using protocol::read;
using protocol::TextKey;

// Which key carries what, for every dice request, reply and event. Every
// request also starts with key 0 (the server kind) and key 64 (the room id),
// see diceRequest.
struct DiceKeys {
    // Requests 100 and 101; events 160 and 161.
    static constexpr JsonKey<BetItem> Bet{DiceParameterKey::BetItem};
    static constexpr JsonKey<MoveItem> Move{DiceParameterKey::MoveItem};
    // Request 104: the player's own user key.
    static constexpr TextKey UserKey{DiceParameterKey::UserKey};
    // Request 71 (and its reply, log only): the buy-in amount.
    static constexpr IntegerKey<std::int64_t> BuyInAmount{ParameterKey::BuyInAmount};
    // Request 108; event 180.
    static constexpr JsonKey<DiceTourItem> TourItem{DiceParameterKey::DiceTourItem};

    // Replies 104, 71, 114, 115 and event 167 (log only).
    static constexpr TextKey RoomId{ParameterKey::RoomId};
    // Reply 103.
    static constexpr JsonKey<DiceStatusItem> Status{DiceParameterKey::DiceStatusItem};
    static constexpr JsonKey<std::vector<HistoryItem>> History{DiceParameterKey::HistoryList};
    static constexpr JsonKey<std::vector<DiceItem>> Boxes{DiceParameterKey::DiceItemList};
    // Reply 103; event 181.
    static constexpr JsonKey<DiceProgressiveItem> Progressive{
        DiceParameterKey::DiceProgressiveItem};
    // Reply 104 (the player's own account); events 160 and 161 (the bettor or mover).
    static constexpr JsonKey<DiceUserItem> User{DiceParameterKey::DiceUserItem};
    // Replies 71 and 114: the table credit after the buy-in or registration.
    static constexpr IntegerKey<std::int64_t> Credit{ParameterKey::GameCredit};
    // Replies 71 and 114.
    static constexpr JsonKey<BankItem> Bank{ParameterKey::RoomBankItem};
    // Reply 71 (log only).
    static constexpr JsonKey<UserItem> RoomUser{ParameterKey::RoomUser};
    // Reply 115: the tournament's contestants.
    static constexpr JsonKey<std::vector<DiceUserItem>> TourUsers{DiceParameterKey::TourUserList};

    // Events 160, 161, 164, 167 and 173.
    static constexpr JsonKey<DealerItem> ServerDealer{DiceParameterKey::ServerDealerItem};
    static constexpr JsonKey<DealerItem> PlayerDealer{DiceParameterKey::PlayerDealerItem};
    // Events 169, 170, 171 one each; event 172 all three.
    static constexpr JsonKey<DiceWinItem> Die1{DiceParameterKey::DiceWinItem1};
    static constexpr JsonKey<DiceWinItem> Die2{DiceParameterKey::DiceWinItem2};
    static constexpr JsonKey<DiceWinItem> Die3{DiceParameterKey::DiceWinItem3};
    // Event 163.
    static constexpr JsonKey<WinItem> Win{DiceParameterKey::WinItem};
    // Event 173.
    static constexpr JsonKey<std::vector<WinItem>> Wins{DiceParameterKey::WinItemList};
    // Event 167.
    static constexpr JsonKey<DiceSettingItem> Setting{DiceParameterKey::DiceSettingItem};
    // Event 180: a DiceStateCode, kept as a number when it names no member.
    static constexpr IntegerKey<std::int32_t> TourState{DiceParameterKey::TourState};
};

}  // namespace dice
}  // namespace quorva::protocol
