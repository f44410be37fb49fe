/*
 * Collects found users page by page: Add starts a new list and AddRange extends it, both through
 * AppendNew, which filters before the event goes out. Paging is stored separately and is not
 * touched by either.
 */
#include "social/friends/models/SearchUserModel.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace quorva::social {

std::optional<protocol::UserItem> SearchUserModel::FirstUserItem() const {
    if (users_.empty()) {
        return std::nullopt;
    }
    return users_.front();
}

namespace {

// A user without key can be neither shown by key nor acted on.
bool keyed(const protocol::UserItem& user) {
    if (user.UserKey && !user.UserKey->empty()) {
        return true;
    }
    log::warning("SearchUserModel:: skipped a found user without key " +
                 user.UserName.value_or(""));
    return false;
}

}  // namespace

// Data must not be this model's own Users(), which is emptied before data is read.
void SearchUserModel::Add(const std::vector<protocol::UserItem>& data) {
    users_.clear();
    AppendNew(data);
    Dispatcher->dispatch(UPDATE);
}

void SearchUserModel::AddRange(const std::vector<protocol::UserItem>& data) {
    AppendNew(data);
    Dispatcher->dispatch(LOAD_MORE_DATA);
}

void SearchUserModel::AppendNew(const std::vector<protocol::UserItem>& data) {
    for (const auto& user : data) {
        if (!keyed(user)) {
            continue;
        }
        // Compares with users added earlier in this call too: keys 1, 2, 2 appended to a list
        // holding 1 add a single 2.
        const bool listed = std::any_of(users_.begin(), users_.end(), [&](const auto& held) {
            return held.UserKey == user.UserKey;
        });
        if (!listed) {
            users_.push_back(user);
        }
    }
}

// Leaves the search text as it was.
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
