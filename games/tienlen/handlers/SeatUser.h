#pragma once

#include "common/rooms/RoomUserListModel.h"
#include "protocol/tienlen/PlayerItem.h"

namespace quorva::games::tienlen {

// Copies the avatar address and gender slug of the record's user from the
// room's user list; a user the list does not hold leaves the record as it is.
inline void fillFromUserList(protocol::tienlen::PlayerItem& record,
                             const common::IRoomUserListModel* users) {
    const auto* user = users ? users->GetUserItem(record.UserKey.value_or("")) : nullptr;
    if (user == nullptr) {
        return;
    }
    record.AvatarKey = user->AvatarItem ? user->AvatarItem->AvatarUrl : std::nullopt;
    record.GenderKey = user->GenderTypeItem ? user->GenderTypeItem->Slug : std::nullopt;
}

}  // namespace quorva::games::tienlen
