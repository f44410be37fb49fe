#pragma once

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

// The friends module's states, numbered like their triggers; one trigger per
// state, then action_state_change_friend (22, no state). A trigger's name is
// its event key on the friends context.
QUORVA_FSM_ENUM(quorva::social, FriendStates, QUORVA_FRIEND_STATES)
QUORVA_FSM_ENUM(quorva::social, FriendTrigger, QUORVA_FRIEND_TRIGGERS)
