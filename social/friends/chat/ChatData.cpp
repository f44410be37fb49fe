/*
 * Swaps in new sender data by user key; lines with no sender item are left alone.
 */
#include "social/friends/chat/ChatData.h"

namespace quorva::social {

void ChatData::UpdateData(const protocol::UserItem& data) {
    for (auto& chat : Chats) {
        if (chat.SenderUserItem && chat.SenderUserItem->UserKey == data.UserKey) {
            chat.SenderUserItem = data;
        }
    }
}

}  // namespace quorva::social
