#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorva::games::slots {

// Event names of the slot room, on the slot context's dispatcher.
struct SlotEvent {
    // The new game state (int32), every time the state is set.
    static constexpr std::string_view STATE_CHANGE = "state_change";
    // A ProgressiveWinItem.
    static constexpr std::string_view PROGRESSIVE_WIN_EVENT = "progressive_win_event";
    static constexpr std::string_view USER_STOP_SPIN = "user_stop_spin";
    // A flag: show or hide the room's bottom bar (the name is the bar's own).
    static constexpr std::string_view SHOW_ROOM_BOTTOM = "show_room_botton";
    // A flag: show or hide the room's leave button.
    static constexpr std::string_view SHOW_ROOM_CLOSE = "show_room_close";
    static constexpr std::string_view UPDATE_BONUS_VIEW = "update_bonus_view";
    static constexpr std::string_view START_FREE_SPIN = "start_free_spin";
    static constexpr std::string_view BONUSCARD_DONE_EVENT = "bonuscard_done_event";
    static constexpr std::string_view LOADING = "loading";
    static constexpr std::string_view SHOW = "show";
    static constexpr std::string_view RETURN = "return";
    static constexpr std::string_view RESET_VIEW = "reset_view";
    // A SlotRefusal: the server refused a spin (104) or an early stop (113);
    // the reels stop and the balance is restored.
    static constexpr std::string_view SPIN_FAIL = "spin_fail";
    // A SlotRefusal: the server refused a gamble call (110) or the collect
    // (107); the gamble panel takes presses again.
    static constexpr std::string_view DOUBLE_DOWN_FAIL = "double_down_fail";
};

// The data of SPIN_FAIL and DOUBLE_DOWN_FAIL.
struct SlotRefusal {
    std::int32_t Operation = 0;
    std::int32_t ReturnCode = 0;
    // The server's text, escaped for mark-up.
    std::string Message;
};

}  // namespace quorva::games::slots
