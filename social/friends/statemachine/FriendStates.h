#pragma once

#include <array>
#include <string_view>

#include "platform/fsm/EnumNames.h"

// X(name) lists, each declaring an enumeration and its name table at once.
// clang-format off
#define QUORVA_FRIEND_STATES(X)      \
    X(initialize)                    \
    X(ready)                         \
    X(search_user)                   \
    X(search_user_success)           \
    X(get_friend_list)               \
    X(get_chat_message)              \
    X(get_chat_message_success)      \
    X(send_friend_request)           \
    X(send_friend_request_success)   \
    X(deny_friend_request)           \
    X(deny_friend_request_success)   \
    X(deny_all_friend_request)       \
    X(deny_all_friend_request_success) \
    X(accept_friend_request)         \
    X(accept_friend_request_success) \
    X(block_friend)                  \
    X(block_friend_success)          \
    X(un_block_friend)               \
    X(un_block_friend_success)       \
    X(un_friend)                     \
    X(un_friend_success)             \
    X(error)

#define QUORVA_FRIEND_TRIGGERS(X)          \
    X(state_initialize)                    \
    X(state_ready)                         \
    X(state_search_user)                   \
    X(state_search_user_success)           \
    X(state_get_friend_list)               \
    X(state_get_message_list)              \
    X(state_get_message_list_success)      \
    X(state_send_friend_request)           \
    X(state_send_friend_request_success)   \
    X(state_deny_friend_request)           \
    X(state_deny_friend_request_success)   \
    X(state_deny_all_friend_request)       \
    X(state_deny_all_friend_request_success) \
    X(state_accept_friend_request)         \
    X(state_accept_friend_request_success) \
    X(state_block_friend)                  \
    X(state_block_friend_success)          \
    X(state_un_block_friend)               \
    X(state_un_block_friend_success)       \
    X(state_un_friend)                     \
    X(state_un_friend_success)             \
    X(state_error)                         \
    X(action_state_change_friend)
// clang-format on

#define QUORVA_FRIEND_ENUMERATOR(name) name,
#define QUORVA_FRIEND_NAME(name) std::string_view(#name),
#define QUORVA_FRIEND_COUNT(name) +1

namespace quorva::social {

// The friends module's states, numbered like their triggers.
enum class FriendStates { QUORVA_FRIEND_STATES(QUORVA_FRIEND_ENUMERATOR) };

// One trigger per state, numbered like it, then action_state_change_friend
// (22, no state). A trigger's name is its event key on the friends context.
enum class FriendTrigger { QUORVA_FRIEND_TRIGGERS(QUORVA_FRIEND_ENUMERATOR) };

}  // namespace quorva::social

namespace quorva::fsm {

template <>
struct EnumNames<social::FriendStates> {
    static constexpr std::array<std::string_view, 0 QUORVA_FRIEND_STATES(QUORVA_FRIEND_COUNT)>
        value{QUORVA_FRIEND_STATES(QUORVA_FRIEND_NAME)};
};

template <>
struct EnumNames<social::FriendTrigger> {
    static constexpr std::array<std::string_view, 0 QUORVA_FRIEND_TRIGGERS(QUORVA_FRIEND_COUNT)>
        value{QUORVA_FRIEND_TRIGGERS(QUORVA_FRIEND_NAME)};
};

}  // namespace quorva::fsm
