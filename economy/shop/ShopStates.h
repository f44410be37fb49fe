#pragma once

#include "platform/fsm/EnumNames.h"

// The shop's purchase states and triggers. Triggers 0 to 11 lead to the state
// of the same number, and their names are the event keys of the state
// commands; "action_state_change" is the state-change event.
// clang-format off
#define QUORVA_SHOP_STATES(X)   \
    X(initialize)               \
    X(product)                  \
    X(product_success)          \
    X(product_error)            \
    X(purchase_initialize)      \
    X(purchase)                 \
    X(purchase_success)         \
    X(purchase_error)           \
    X(internal_purchase)        \
    X(internal_purchase_success)\
    X(internal_purchase_error)  \
    X(shop_ready)

#define QUORVA_SHOP_TRIGGERS(X)        \
    X(state_initialize)                \
    X(state_product)                   \
    X(state_product_success)           \
    X(state_product_error)             \
    X(state_purchase_initialize)       \
    X(state_purchase)                  \
    X(state_purchase_success)          \
    X(state_purchase_error)            \
    X(state_internal_purchase)         \
    X(state_internal_purchase_success) \
    X(state_internal_purchase_error)   \
    X(state_shop_ready)                \
    X(action_state_change)             \
    X(action_play_gift)
// clang-format on

QUORVA_FSM_ENUM(quorva::economy, ShopStates, QUORVA_SHOP_STATES)
QUORVA_FSM_ENUM(quorva::economy, ShopTrigger, QUORVA_SHOP_TRIGGERS)
