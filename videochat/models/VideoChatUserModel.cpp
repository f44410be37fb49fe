/*
 * Writes to the one held item first and dispatches that item afterwards, so the event carries the
 * new values; with no dispatcher set, only the write happens.
 */
#include "videochat/models/VideoChatUserModel.h"

namespace quorva::videochat {

void VideoChatUserModel::UpdateItem(const Item& videoChatUserItem) {
    item_->Credit = videoChatUserItem.Credit;
    item_->UserName = videoChatUserItem.UserName;
    item_->UserKey = videoChatUserItem.UserKey;
    if (dispatcher) {
        dispatcher->dispatch(VIDEO_CHAT_USER_UPDATE, *item_);
    }
}

void VideoChatUserModel::UpdateCredit(std::int64_t credit) {
    item_->Credit = credit;
    if (dispatcher) {
        dispatcher->dispatch(USER_UPDATE_CREDIT, *item_);
    }
}

}  // namespace quorva::videochat
