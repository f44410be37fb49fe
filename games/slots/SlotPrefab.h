/*
 * Gives the slot room's screen templates one shared spelling, each constant holding its own name
 * as text. SlotChangeViewCommand sends five of them with PrefabEvent::REMOVE; the info, spectator
 * and stop-watching screens are not among those it removes.
 */
#pragma once

#include <array>
#include <string_view>

namespace quorva::games::slots {

// Screen templates of the slot room, added and removed by name.
struct SlotPrefab {
    static constexpr std::string_view BonusCardPrefab = "BonusCardPrefab";
    static constexpr std::string_view BonusPrefab = "BonusPrefab";
    static constexpr std::string_view DoubleDownPrefab = "DoubleDownPrefab";
    static constexpr std::string_view BonusEndPrefab = "BonusEndPrefab";
    static constexpr std::string_view SlotInfoPrefab = "SlotInfoPrefab";
    static constexpr std::string_view SlotMachineListPrefab = "SlotMachineListPrefab";
    static constexpr std::string_view SlotSpectatorPrefab = "SlotSpectatorPrefab";
    static constexpr std::string_view SlotStopWatchingPrefab = "SlotStopWatchingPrefab";
};

}  // namespace quorva::games::slots
