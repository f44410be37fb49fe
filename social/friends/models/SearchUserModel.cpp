#include "social/friends/models/SearchUserModel.h"

#include <algorithm>

namespace quorva::social {

std::optional<protocol::UserItem> SearchUserModel::FirstUserItem() const {
    if (users_.empty()) {
        return std::nullopt;
    }
    return users_.front();
}

void SearchUserModel::Add(const std::vector<protocol::UserItem>& data) {
    users_ = data;
    Dispatcher->dispatch(UPDATE);
}

void SearchUserModel::AddRange(const std::vector<protocol::UserItem>& data) {
    for (const auto& user : data) {
        const bool listed = std::any_of(users_.begin(), users_.end(), [&](const auto& held) {
            return held.UserKey == user.UserKey;
        });
        if (!listed) {
            users_.push_back(user);
        }
    }
    Dispatcher->dispatch(LOAD_MORE_DATA);
}

void SearchUserModel::Clear() {
    users_.clear();
    paging_.total = 0;
    paging_.count = 0;
    paging_.per_page = 0;
    paging_.current_page = 0;
    paging_.total_pages = 0;
    Dispatcher->dispatch(UPDATE);
}

}  // namespace quorva::social
