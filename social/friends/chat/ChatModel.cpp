/*
 * Files chat lines into per-user conversations and announces changes through Dispatcher after the
 * cache holds them. Adding, merging and updating reach a conversation through GetChatByUserKey,
 * which creates it on first use; clearing only looks it up.
 */
#include "social/friends/chat/ChatModel.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"
#include "social/friends/chat/ChatItemComparer.h"

namespace quorva::social {

// With A as the player, A to B and B to A both give B. A missing key gives the empty string, and
// without MainUserModel the sender's key is used.
std::string ChatModel::otherKeyOf(const protocol::ChatItem& chatItem) const {
    const std::string from = chatItem.FromUserKey.value_or(std::string());
    const bool mine = MainUserModel && MainUserModel->IsMe(from);
    return mine ? chatItem.ToUserKey.value_or(std::string()) : from;
}

void ChatModel::AddChats(const protocol::ChatItem& chatItem) {
    GetChatByUserKey(otherKeyOf(chatItem))->Chats.push_back(chatItem);
    Dispatcher->dispatch(ADD, chatItem);
}

void ChatModel::AddRangeChats(const protocol::ChatListResultItem& data) {
    if (!data.ChatItemList || data.ChatItemList->empty()) {
        return;
    }
    auto chat = GetChatByUserKey(otherKeyOf(data.ChatItemList->front()));
    // A page without paging resets the held paging to defaults.
    chat->Paging = data.PagingItem.value_or(protocol::PagingItem{});
    // The lines themselves are private: only their counts are logged.
    log::info("ChatModel::AddRangeChats:: held " + std::to_string(chat->Chats.size()) + " page " +
              std::to_string(data.ChatItemList->size()));
    const ChatItemComparer same;
    std::vector<protocol::ChatItem> merged;
    merged.reserve(chat->Chats.size() + data.ChatItemList->size());
    // Held 1, 2 and page 2, 3 give 1, 2, 3, keeping the held copy of 2. Lines without an id match
    // nothing, so they are added each time.
    const auto take = [&](const protocol::ChatItem& item) {
        const bool seen = std::any_of(merged.begin(), merged.end(),
                                      [&](const protocol::ChatItem& m) { return same(m, item); });
        if (!seen) {
            merged.push_back(item);
        }
    };
    std::for_each(chat->Chats.begin(), chat->Chats.end(), take);
    std::for_each(data.ChatItemList->begin(), data.ChatItemList->end(), take);
    chat->Chats = std::move(merged);
    Dispatcher->dispatch(ADD_RANGE, chat);
}

// The conversation object and its paging stay, and no event is sent.
void ChatModel::ClearMessageByUserKey(const std::string& otherUserKey) {
    const auto it = chats_.find(otherUserKey);
    if (it != chats_.end()) {
        it->second->Chats.clear();
    }
}

ChatDataPtr ChatModel::GetChatByUserKey(const std::string& otherUserKey) {
    auto& chat = chats_[otherUserKey];
    if (!chat) {
        chat = std::make_shared<ChatData>();
    }
    return chat;
}

void ChatModel::UpdateChatData(const protocol::UserItem& userItem) {
    GetChatByUserKey(userItem.UserKey.value_or(std::string()))->UpdateData(userItem);
    Dispatcher->dispatch(UPDATE_CHATDATA, userItem);
}

}  // namespace quorva::social
