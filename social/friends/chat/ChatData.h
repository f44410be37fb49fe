#pragma once

#include <memory>
#include <vector>

#include "protocol/shared/AccountItems.h"
#include "protocol/shared/ChatItem.h"

namespace quorva::social {

// One private conversation: the lines seen in arrival order and the paging
// of the last history page merged.
struct ChatData {
    std::vector<protocol::ChatItem> Chats;
    protocol::PagingItem Paging;

    // Every line sent by that user takes the given sender data.
    void UpdateData(const protocol::UserItem& data);
};

using ChatDataPtr = std::shared_ptr<ChatData>;

}  // namespace quorva::social
