#pragma once

#include "platform/ioc/EventKey.h"
#include "protocol/shared/UserItem.h"

namespace quorva::economy {

// The bank's event names; the module itself uses only BANK_GIVE (data the
// target's UserItem), which the main context's bridge carries to it.
struct BankEvent {
    static constexpr ioc::Key<protocol::UserItem> BANK_GIVE{"BANK_GIVE"};
    static constexpr std::string_view LOADING = "loading";
    static constexpr std::string_view SHOW = "show";
    static constexpr std::string_view JoinRoom = "join_room";
    static constexpr std::string_view ACHIEVEMENT_UPDATE = "bank_achievement_update";
};

}  // namespace quorva::economy
