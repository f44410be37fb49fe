#pragma once

#include <array>
#include <string_view>

#include "platform/fsm/EnumNames.h"

namespace quorva::economy {

enum class BankStates { initialize, asset_loading, status, show, transfer, waiting, error };

// A trigger's name is the event key of the command doing the work of the
// state with the same number.
enum class BankTrigger {
    state_initialize,
    state_asset_loading,
    state_status,
    state_show,
    state_transfer,
    state_waiting,
    state_error,
};

}  // namespace quorva::economy

namespace quorva::fsm {

template <>
struct EnumNames<economy::BankStates> {
    static constexpr std::array<std::string_view, 7> value{
        "initialize", "asset_loading", "status", "show", "transfer", "waiting", "error"};
};

template <>
struct EnumNames<economy::BankTrigger> {
    static constexpr std::array<std::string_view, 7> value{
        "state_initialize", "state_asset_loading", "state_status", "state_show",
        "state_transfer",   "state_waiting",       "state_error"};
};

}  // namespace quorva::fsm
