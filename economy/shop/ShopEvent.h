#pragma once

#include <string_view>

#include "economy/shop/ShopStates.h"
#include "platform/ioc/EventKey.h"
#include "protocol/shared/BankItem.h"

namespace quorva::economy {

// The shop module's event names.
struct ShopEvent {
    // Opens the gift shop for a recipient; bridged so any context reaches it.
    static constexpr std::string_view SHOW_GIFT_SHOP = "SHOW_GIFT_SHOP";
    // A played gift to route.
    static constexpr ioc::Key<protocol::PlayGiftItem> SHOW_GLOBAL_GIFT{"SHOW_GLOBAL_GIFT"};
    // Declared; neither dispatched nor handled.
    static constexpr std::string_view LOADING = "loading";
    static constexpr std::string_view SHOW = "show";
    static constexpr std::string_view JoinRoom = "join_room";
    // The state entered, for the screens.
    static constexpr ioc::Key<ShopStates> STATE_CHANGE{"action_state_change"};
};

}  // namespace quorva::economy
