/*
 * Keeps the users of a room in a vector and reports changes to them as events. Each change is
 * stored first and announced after, so a listener that reads the list sees the new state. Edits of
 * a single field look the user up by key, change it in place and send the whole item as an update.
 */
#include "common/rooms/RoomUserListModel.h"

#include <algorithm>

namespace quorva::common {
namespace {

bool sameKey(const protocol::UserItem& user, const json::Text& key) {
    return user.UserKey == key;
}

}  // namespace

// Items without a key are skipped before the dereference. The pointer leads into users_, so a
// later add, removal or replacement of the list can leave it dangling.
protocol::UserItem* RoomUserListModel::find(const std::string& userKey) {
    const auto it = std::find_if(users_.begin(), users_.end(),
                                 [&](const auto& u) { return u.UserKey && *u.UserKey == userKey; });
    return it == users_.end() ? nullptr : &*it;
}

const protocol::UserItem* RoomUserListModel::GetUserItem(const std::string& userKey) const {
    // Shares the one search with the editing methods; the result goes out as const, so callers
    // cannot change a user without an announcement.
    return const_cast<RoomUserListModel*>(this)->find(userKey);
}

void RoomUserListModel::announce(const ioc::Key<protocol::UserItem>& key,
                                 const protocol::UserItem& user) {
    // Without a dispatcher the list still changes, just silently.
    if (dispatcher) {
        dispatcher->dispatch(key, user);
    }
}

void RoomUserListModel::ADD(const protocol::UserItem& user) {
    if (std::any_of(users_.begin(), users_.end(),
                    [&](const auto& u) { return sameKey(u, user.UserKey); })) {
        return;
    }
    users_.push_back(user);
    announce(ROOM_USER_ADD, user);
}

void RoomUserListModel::UPDATE_USER(const protocol::UserItem& user) {
    const auto it = std::find_if(users_.begin(), users_.end(),
                                 [&](const auto& u) { return sameKey(u, user.UserKey); });
    if (it == users_.end()) {
        return;
    }
    *it = user;
    announce(ROOM_USER_UPDATE, user);
}

void RoomUserListModel::REMOVE(const protocol::UserItem& user) {
    std::erase_if(users_, [&](const auto& u) { return sameKey(u, user.UserKey); });
    announce(ROOM_USER_REMOVE, user);
}

void RoomUserListModel::RaiseDropHand(const std::string& userKey, std::int32_t value) {
    // An unknown key changes nothing and announces nothing.
    if (auto* user = find(userKey)) {
        user->RaiseDropHand = value;
        announce(ROOM_USER_UPDATE, *user);
    }
}

void RoomUserListModel::UpdateMc(const std::string& userKey, bool isMc) {
    if (auto* user = find(userKey)) {
        user->IsMc = isMc;
        announce(ROOM_USER_UPDATE, *user);
    }
}

}  // namespace quorva::common
