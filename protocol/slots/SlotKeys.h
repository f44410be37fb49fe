#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "protocol/shared/BankItem.h"
#include "protocol/shared/CodeTable.h"
#include "protocol/shared/IMessage.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/shared/ParameterKey.h"
#include "protocol/shared/RequestBuilder.h"
#include "protocol/shared/TypedKeys.h"
#include "protocol/shared/UserItem.h"
#include "protocol/slots/SlotCodes.h"
#include "protocol/slots/SlotItems.h"

namespace quorva::protocol {

// Parameter keys of the slot server's own values (the shared ones are in
// ParameterKey).
#define QUORVA_SLOT_PARAMETER_KEY(X) \
    X(MachineList, 100)              \
    X(UserKey, 101)                  \
    X(SlotUserItem, 103)             \
    X(MachineItem, 104)              \
    X(ReelList1, 105)                \
    X(ReelList2, 106)                \
    X(ReelList3, 107)                \
    X(ReelList4, 108)                \
    X(ReelList5, 109)                \
    X(GameState, 110)                \
    X(SpinItem, 111)                 \
    X(BonusItem, 112)                \
    X(ReelVisibleItem, 114)          \
    X(LineWinList, 115)              \
    X(BonusWinItem, 116)             \
    X(ScatterWinItem, 117)           \
    X(BonusCardList, 118)            \
    X(DoubleDownItem, 119)           \
    X(BigOrSmall, 120)               \
    X(ProgressiveItem, 121)          \
    X(ProgressiveWinItem, 122)       \
    X(LineList, 123)                 \
    X(MachineId, 124)
QUORVA_CODE_TABLE(SlotParameterKey, std::uint8_t, QUORVA_SLOT_PARAMETER_KEY)

namespace slots {

using protocol::IntegerKey;
using protocol::JsonKey;
using protocol::NumberKey;
using protocol::put;
using protocol::read;
using protocol::TextKey;

// Which key carries what in every slot request, reply and event. Every
// request also starts with key 0 (the server kind) and key 64 (the room id),
// see slotRequest.
struct SlotKeys {
    // Request 100 and 105: the machine id, empty for none.
    static constexpr TextKey MachineId{SlotParameterKey::MachineId};
    // Request 101: the player's own user key.
    static constexpr TextKey UserKey{SlotParameterKey::UserKey};
    // Request 104 (only the bet level set); reply 100 and events 162, 169.
    static constexpr JsonKey<SpinItem> Spin{SlotParameterKey::SpinItem};
    // Request 109: the chosen card (only Index set). The same key carries a
    // BonusItem everywhere else.
    static constexpr JsonKey<BonusCardItem> ChosenCard{SlotParameterKey::BonusItem};
    // Request 110: 7 Small or 8 Big.
    static constexpr IntegerKey<std::int32_t> BigOrSmall{SlotParameterKey::BigOrSmall};
    // Request and reply 71.
    static constexpr IntegerKey<std::int64_t> BuyInAmount{ParameterKey::BuyInAmount};

    // Replies 101, 71 (read, not used).
    static constexpr TextKey RoomId{ParameterKey::RoomId};
    // Reply 103.
    static constexpr JsonKey<std::vector<MachineItem>> Machines{SlotParameterKey::MachineList};
    // Replies 100, 101; events 162, 169.
    static constexpr JsonKey<SlotUserItem> User{SlotParameterKey::SlotUserItem};
    static constexpr JsonKey<MachineItem> Machine{SlotParameterKey::MachineItem};
    // Reply 100; events 166, 169, 170, 175, 176.
    static constexpr JsonKey<BonusItem> Bonus{SlotParameterKey::BonusItem};
    // Reply 100; events 170 to 175.
    static constexpr JsonKey<DoubleDownItem> DoubleDown{SlotParameterKey::DoubleDownItem};
    // Reply 100; events 162, 169.
    static constexpr JsonKey<ReelVisibleItem> Window{SlotParameterKey::ReelVisibleItem};
    // Reply 100; events 163, 165, 177.
    static constexpr JsonKey<std::vector<BonusCardItem>> Cards{SlotParameterKey::BonusCardList};
    // Reply 100; event 178.
    static constexpr JsonKey<ProgressiveItem> Progressive{SlotParameterKey::ProgressiveItem};
    // Reply 100.
    static constexpr JsonKey<std::vector<LineItem>> Lines{SlotParameterKey::LineList};
    static constexpr IntegerKey<std::int32_t> GameState{SlotParameterKey::GameState};
    // Events 162, 169.
    static constexpr JsonKey<std::vector<WinItem>> LineWins{SlotParameterKey::LineWinList};
    static constexpr JsonKey<WinItem> BonusWin{SlotParameterKey::BonusWinItem};
    static constexpr JsonKey<WinItem> ScatterWin{SlotParameterKey::ScatterWinItem};
    // Event 179.
    static constexpr JsonKey<ProgressiveWinItem> ProgressiveWin{
        SlotParameterKey::ProgressiveWinItem};
    // Reply 71.
    static constexpr NumberKey Credit{ParameterKey::GameCredit};
    static constexpr JsonKey<BankItem> Bank{ParameterKey::RoomBankItem};
    static constexpr JsonKey<UserItem> RoomUser{ParameterKey::RoomUser};

    // Reply 100: the full strip of reel 1 to 5.
    static JsonKey<std::vector<ReelItem>> Strip(int reel);
};

// A slot request: key 0 the SlotMachine kind as a 32-bit value, key 64 the
// room id; no sub-code.
RequestBuilder slotRequest(std::uint8_t code, const std::string& roomId);
template <class E>
requires std::is_enum_v<E> RequestBuilder slotRequest(E code, const std::string& roomId) {
    return slotRequest(static_cast<std::uint8_t>(code), roomId);
}

}  // namespace slots
}  // namespace quorva::protocol
