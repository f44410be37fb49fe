#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include "platform/ioc/EventKey.h"
#include "protocol/slots/SlotItems.h"

namespace quorva::games::slots {

// The data of SPIN_FAIL and DOUBLE_DOWN_FAIL.
struct SlotRefusal {
    std::int32_t Operation = 0;
    std::int32_t ReturnCode = 0;
    // The server's text, escaped for mark-up.
    std::string Message;
};

// Event keys of the slot room, on the slot context's dispatcher.
struct SlotEvent {
    // The new game state (int32), every time the state is set.
    static constexpr ioc::Key<std::int32_t> STATE_CHANGE{"state_change"};
    // A ProgressiveWinItem.
    static constexpr ioc::Key<protocol::slots::ProgressiveWinItem> PROGRESSIVE_WIN_EVENT{
        "progressive_win_event"};
    static constexpr ioc::Key<> USER_STOP_SPIN{"user_stop_spin"};
    // A flag: show or hide the room's bottom bar (the name is the bar's own).
    static constexpr ioc::Key<bool> SHOW_ROOM_BOTTOM{"show_room_botton"};
    // A flag: show or hide the room's leave button.
    static constexpr ioc::Key<bool> SHOW_ROOM_CLOSE{"show_room_close"};
    static constexpr ioc::Key<> UPDATE_BONUS_VIEW{"update_bonus_view"};
    static constexpr ioc::Key<> START_FREE_SPIN{"start_free_spin"};
    static constexpr ioc::Key<> BONUSCARD_DONE_EVENT{"bonuscard_done_event"};
    static constexpr ioc::Key<> LOADING{"loading"};
    static constexpr ioc::Key<> SHOW{"show"};
    static constexpr ioc::Key<> RETURN{"return"};
    static constexpr ioc::Key<> RESET_VIEW{"reset_view"};
    // A SlotRefusal: the server refused a spin (104) or an early stop (113);
    // the reels stop and the balance is restored.
    static constexpr ioc::Key<SlotRefusal> SPIN_FAIL{"spin_fail"};
    // A SlotRefusal: the server refused a gamble call (110) or the collect
    // (107); the gamble panel takes presses again.
    static constexpr ioc::Key<SlotRefusal> DOUBLE_DOWN_FAIL{"double_down_fail"};
};

}  // namespace quorva::games::slots
