/*
 * Declares the typed keys that tie the dice screens, commands and handlers together without their
 * knowing each other. The template argument names the payload a dispatch carries, and an empty one
 * marks a bare signal whose listener takes its data from the models. DiceContext binds START_VIEW,
 * ACTION_MOVE and ACTION_SWITCH_BET_MOVE_MODE to commands.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include "platform/ioc/EventKey.h"
#include "protocol/dice/BetItem.h"
#include "protocol/dice/DiceItem.h"

namespace quorva::games::dice {

// The event names the dice screens, handlers and commands exchange on the
// dice context's dispatcher. Spelt as the screens know them.
struct DiceEvent {
    static constexpr ioc::Key<> START_VIEW{"start_view"};
    static constexpr ioc::Key<> SHOW_MESSAGE{"show_message"};
    static constexpr ioc::Key<> STATE_CHANGE{"state_change"};
    static constexpr ioc::Key<protocol::dice::BetItem> BET_EVENT{"bet_event"};
    static constexpr ioc::Key<protocol::dice::MoveItem> MOVE_EVENT{"move_event"};
    static constexpr ioc::Key<std::string> ERROR_MESSAGE{"error_message"};
    static constexpr ioc::Key<protocol::dice::WinItem> EVENT_USER_WIN{"event_user_win"};
    static constexpr ioc::Key<> EVENT_CALCULATION{"event_calculation"};
    static constexpr ioc::Key<> EVENT_PROGRESSIVE{"event_progressive"};
    // The payload type matters here: DiceMoveCommand reads it as std::uint8_t and drops the event
    // with an error line when it finds none. ACTION_STEPBET also carries a box but as a 32-bit
    // number, so the two payloads are not interchangeable.
    static constexpr ioc::Key<std::uint8_t> ACTION_MOVE{"action_move"};
    static constexpr ioc::Key<> ACTION_SWITCH_BET_MOVE_MODE{"action_switch_bet_move_mode"};
    static constexpr ioc::Key<> UPDATE_CHIP{"update_chip"};
    static constexpr ioc::Key<> UPDATA_BUTTON_BET{"update_button_bet"};
    static constexpr ioc::Key<> UPDATA_BUTTON_MOVE{"update_button_move"};
    static constexpr ioc::Key<> SHOW_WIN_INFO{"show_win_info"};
    static constexpr ioc::Key<std::string> TOUR_REGISTER_SUCCESS{"tour_register_success"};
    static constexpr ioc::Key<std::string> TOUR_REGISTER_FAIL{"tour_register_fail"};
    // A box clicked on the modern table, 1 to 8.
    static constexpr ioc::Key<std::int32_t> ACTION_STEPBET{"action_stepbet"};
    static constexpr ioc::Key<> SHOW_CHECK_BETME_VIEW{"show_check_betme_view"};
    static constexpr ioc::Key<> EVENT_CHECK_INTERATABLE_DICE_VIEW{
        "event_chec_interatable_dice_view_"};
};

}  // namespace quorva::games::dice
