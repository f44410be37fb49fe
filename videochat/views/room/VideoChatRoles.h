#pragma once

#include <memory>
#include <string>

#include "common/models/IMainUserModel.h"
#include "protocol/shared/UserItem.h"
#include "videochat/models/MCUserModel.h"

namespace quorva::videochat {

// The player's roles in the room, as the screens take them when they open:
// a host is in the host list, the owner's key is the room's OwnerId. Only
// decides which controls show; the server checks the rights.
struct VideoChatRoles {
    static std::string MyKey(const common::IMainUserModel* me) {
        const auto user = me ? me->UserItem() : nullptr;
        return user ? user->UserKey.value_or("") : std::string();
    }
    static bool IsHost(const IMCUserModel* hosts, const common::IMainUserModel* me) {
        const std::string key = MyKey(me);
        return !key.empty() && hosts != nullptr && hosts->IsMC(key);
    }
    static bool IsOwner(const protocol::RoomItem& room, const common::IMainUserModel* me) {
        const std::string key = MyKey(me);
        return !key.empty() && room.OwnerId.value_or("") == key;
    }
    static bool IsHostOrOwner(const IMCUserModel* hosts, const protocol::RoomItem& room,
                              const common::IMainUserModel* me) {
        return IsHost(hosts, me) || IsOwner(room, me);
    }
};

}  // namespace quorva::videochat
