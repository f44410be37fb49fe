/*
 * Appends, removes and finds hosts in one vector, by a linear scan on the user key.
 */
#include "videochat/models/MCUserModel.h"

#include <algorithm>

namespace quorva::videochat {

void MCUserModel::ADD(const std::vector<Item>& items) {
    list_.insert(list_.end(), items.begin(), items.end());
}

void MCUserModel::REMOVE(const std::string& userKey) {
    std::erase_if(list_, [&](const Item& item) { return item.UserKey == userKey; });
}

const MCUserModel::Item* MCUserModel::MC(const std::string& userKey) const {
    const auto it = std::find_if(list_.begin(), list_.end(),
                                 [&](const Item& item) { return item.UserKey == userKey; });
    // Points into list_, so it holds only until the list is next changed.
    return it != list_.end() ? &*it : nullptr;
}

}  // namespace quorva::videochat
