#pragma once

#include <array>
#include <string_view>

#include "platform/fsm/EnumNames.h"

// X(name) lists, each declaring an enumeration and its name table at once.
// clang-format off
#define QUORVA_REGISTER_STATES(X) \
    X(initialize)                 \
    X(ready)                      \
    X(register_)                  \
    X(register_waiting)           \
    X(register_success)           \
    X(register_error)             \
    X(forget_password)            \
    X(forget_password_waiting)    \
    X(forget_password_success)    \
    X(forget_password_error)      \
    X(activation_code)            \
    X(activation_code_waiting)    \
    X(activation_code_success)    \
    X(activation_code_error)      \
    X(error)

#define QUORVA_REGISTER_TRIGGERS(X)  \
    X(state_initialize)              \
    X(state_ready)                   \
    X(state_register)                \
    X(state_register_waiting)        \
    X(state_register_success)        \
    X(state_register_error)          \
    X(state_forget_password)         \
    X(state_forget_password_waiting) \
    X(state_forget_password_success) \
    X(state_forget_password_error)   \
    X(state_activation_code)         \
    X(state_activation_code_waiting) \
    X(state_activation_code_success) \
    X(state_activation_code_error)   \
    X(state_error)                   \
    X(action_state_change)
// clang-format on

#define QUORVA_REGISTER_ENUMERATOR(name) name,
#define QUORVA_REGISTER_NAME(name) std::string_view(#name),
#define QUORVA_REGISTER_COUNT(name) +1

namespace quorva::account {

// The registration flow; `register_` is written "register" (a keyword).
enum class RegisterStates { QUORVA_REGISTER_STATES(QUORVA_REGISTER_ENUMERATOR) };

// One trigger per state, numbered like it, then action_state_change. A
// trigger's name is its event key on the registration context.
enum class RegisterTrigger { QUORVA_REGISTER_TRIGGERS(QUORVA_REGISTER_ENUMERATOR) };

namespace detail {
constexpr std::string_view bare(std::string_view name) {
    return name.ends_with('_') ? name.substr(0, name.size() - 1) : name;
}
}  // namespace detail

}  // namespace quorva::account

namespace quorva::fsm {

template <>
struct EnumNames<account::RegisterStates> {
    static constexpr std::array<std::string_view, 0 QUORVA_REGISTER_STATES(QUORVA_REGISTER_COUNT)>
        raw{QUORVA_REGISTER_STATES(QUORVA_REGISTER_NAME)};
    static constexpr auto value = [] {
        auto names = raw;
        for (auto& n : names) {
            n = account::detail::bare(n);
        }
        return names;
    }();
};

template <>
struct EnumNames<account::RegisterTrigger> {
    static constexpr std::array<std::string_view, 0 QUORVA_REGISTER_TRIGGERS(QUORVA_REGISTER_COUNT)>
        value{QUORVA_REGISTER_TRIGGERS(QUORVA_REGISTER_NAME)};
};

}  // namespace quorva::fsm
