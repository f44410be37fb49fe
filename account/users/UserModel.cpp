/*
 * Changes the shared user list and announces the result. Edits are made in place, so holders of
 * the list object see them, and events follow the edit. Keys are compared by linear search.
 */
#include "account/users/UserModel.h"

#include <algorithm>

namespace quorva::account {

bool UserModel::holds(const protocol::UserItem& item) const {
    return std::any_of(users_->begin(), users_->end(),
                       [&](const protocol::UserItem& u) { return u.UserKey == item.UserKey; });
}

void UserModel::announce(std::string_view key, std::any data) const {
    if (dispatcher) {
        dispatcher->dispatch(key, std::move(data));
    }
}

void UserModel::ADD(const protocol::UserItem& item) {
    if (holds(item)) {
        return;
    }
    users_->push_back(item);
    announce(USER_ADD, item);
}

void UserModel::ADD(const List& items) {
    users_->clear();
    for (const auto& item : items) {
        // Checks against the list being built, so keys a, b, a end up as a, b with the first a
        // kept.
        if (!holds(item)) {
            users_->push_back(item);
        }
    }
    announce(USER_LIST_UPDATE);
}

void UserModel::UPDATE_USER(const protocol::UserItem& item) {
    const auto it = std::find_if(users_->begin(), users_->end(), [&](const protocol::UserItem& u) {
        return u.UserKey == item.UserKey;
    });
    if (it != users_->end()) {
        // Sends the stored entry; the argument serves only as the key to find it.
        announce(USER_UPDATE, *it);
    }
}

void UserModel::REMOVE(const protocol::UserItem& item) {
    std::erase_if(*users_, [&](const protocol::UserItem& u) { return u.UserKey == item.UserKey; });
    // Carries the caller's item, because the stored one is already gone.
    announce(USER_REMOVE, item);
}

}  // namespace quorva::account
