#pragma once

#include <array>
#include <string_view>

#include "platform/fsm/EnumNames.h"

// X(name) lists, each declaring an enumeration and its name table at once.
// clang-format off
#define QUORVA_USERS_STATES(X) \
    X(initialize)              \
    X(asset_loading)           \
    X(asset_loaded)            \
    X(ready)                   \
    X(show)                    \
    X(ndie)                    \
    X(achievement)             \
    X(waiting)                 \
    X(error)

#define QUORVA_USERS_TRIGGERS(X) \
    X(state_initialize)          \
    X(state_asset_loading)       \
    X(state_asset_loaded)        \
    X(state_ready)               \
    X(state_status)              \
    X(state_show)                \
    X(state_ndie)                \
    X(state_achievement)         \
    X(state_waiting)             \
    X(state_error)               \
    X(action_show_user_info)
// clang-format on

#define QUORVA_USERS_ENUMERATOR(name) name,
#define QUORVA_USERS_NAME(name) std::string_view(#name),
#define QUORVA_USERS_COUNT(name) +1

namespace quorva::account {

// The users module's flow (built, never started).
enum class UsersStates { QUORVA_USERS_STATES(QUORVA_USERS_ENUMERATOR) };

// A trigger's name is also its event key on the users context.
enum class UsersTrigger { QUORVA_USERS_TRIGGERS(QUORVA_USERS_ENUMERATOR) };

}  // namespace quorva::account

namespace quorva::fsm {

template <>
struct EnumNames<account::UsersStates> {
    static constexpr std::array<std::string_view, 0 QUORVA_USERS_STATES(QUORVA_USERS_COUNT)> value{
        QUORVA_USERS_STATES(QUORVA_USERS_NAME)};
};

template <>
struct EnumNames<account::UsersTrigger> {
    static constexpr std::array<std::string_view, 0 QUORVA_USERS_TRIGGERS(QUORVA_USERS_COUNT)>
        value{QUORVA_USERS_TRIGGERS(QUORVA_USERS_NAME)};
};

}  // namespace quorva::fsm
