#pragma once

#include <string_view>

namespace quorva::games::dice {

// The event names the dice screens, handlers and commands exchange on the
// dice context's dispatcher. Spelt as the screens know them.
struct DiceEvent {
    static constexpr std::string_view START_VIEW = "start_view";
    static constexpr std::string_view SHOW_MESSAGE = "show_message";
    static constexpr std::string_view STATE_CHANGE = "state_change";
    static constexpr std::string_view BET_EVENT = "bet_event";
    static constexpr std::string_view MOVE_EVENT = "move_event";
    static constexpr std::string_view ERROR_MESSAGE = "error_message";
    static constexpr std::string_view EVENT_USER_WIN = "event_user_win";
    static constexpr std::string_view EVENT_CALCULATION = "event_calculation";
    static constexpr std::string_view EVENT_PROGRESSIVE = "event_progressive";
    static constexpr std::string_view ACTION_MOVE = "action_move";
    static constexpr std::string_view ACTION_SWITCH_BET_MOVE_MODE = "action_switch_bet_move_mode";
    static constexpr std::string_view UPDATE_CHIP = "update_chip";
    static constexpr std::string_view UPDATA_BUTTON_BET = "update_button_bet";
    static constexpr std::string_view UPDATA_BUTTON_MOVE = "update_button_move";
    static constexpr std::string_view SHOW_WIN_INFO = "show_win_info";
    static constexpr std::string_view TOUR_REGISTER_SUCCESS = "tour_register_success";
    static constexpr std::string_view TOUR_REGISTER_FAIL = "tour_register_fail";
    static constexpr std::string_view ACTION_STEPBET = "action_stepbet";
    static constexpr std::string_view SHOW_CHECK_BETME_VIEW = "show_check_betme_view";
    static constexpr std::string_view EVENT_CHECK_INTERATABLE_DICE_VIEW =
        "event_chec_interatable_dice_view_";
};

}  // namespace quorva::games::dice
