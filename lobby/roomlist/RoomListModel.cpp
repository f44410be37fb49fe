/*
 * Answers queries about the current rooms: their levels, the rooms of one level, a room by id, and
 * the game type. Each query walks the list afresh and returns copies, so results do not follow
 * later changes.
 */
#include "lobby/roomlist/RoomListModel.h"

#include <algorithm>

namespace quorva::lobby {

std::vector<std::int32_t> RoomListModel::RoomLevel() const {
    std::vector<std::int32_t> levels;
    for (const auto& room : rooms_) {
        // Keeps each level once: rooms of level 3, 1, 3 collect as 3, 1 and are returned as 1, 3.
        if (std::find(levels.begin(), levels.end(), room.Level) == levels.end()) {
            levels.push_back(room.Level);
        }
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

std::vector<protocol::RoomItem> RoomListModel::GetRoomListByLevel(std::int32_t level) const {
    std::vector<protocol::RoomItem> rooms;
    std::copy_if(rooms_.begin(), rooms_.end(), std::back_inserter(rooms),
                 [level](const protocol::RoomItem& room) { return room.Level == level; });
    // Persistent rooms come first, even an empty one before a full ordinary room; within each
    // group more users come first, and ties keep arrival order.
    std::stable_sort(rooms.begin(), rooms.end(),
                     [](const protocol::RoomItem& a, const protocol::RoomItem& b) {
                         if (a.IsPersistence != b.IsPersistence) {
                             return a.IsPersistence;
                         }
                         return a.UserCount > b.UserCount;
                     });
    return rooms;
}

std::optional<protocol::RoomItem> RoomListModel::GetRoomItem(const std::string& roomId) const {
    const auto it = std::find_if(rooms_.begin(), rooms_.end(), [&](const protocol::RoomItem& r) {
        // A room without an id matches nothing, not even an empty roomId.
        return r.RoomID && *r.RoomID == roomId;
    });
    if (it == rooms_.end()) {
        return std::nullopt;
    }
    return *it;
}

std::int32_t RoomListModel::GetGameType() const {
    // The first room speaks for the whole list; -1 means there are no rooms.
    return rooms_.empty() ? -1 : rooms_.front().RoomType;
}

}  // namespace quorva::lobby
