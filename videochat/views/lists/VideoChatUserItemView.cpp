/*
 * Shows one user's name in a row and keeps the whole entry, so that a press can pass it on.
 */
#include "videochat/views/lists/VideoChatUserItemView.h"

#include "videochat/views/ShownName.h"

namespace quorva::videochat {

void VideoChatUserItemView::onStart() {
    if (auto* b = clickButton.get()) {
        b->onClick.replace([this] { OnClick(); });
    }
}

void VideoChatUserItemView::SetData(const protocol::UserItem& entry) {
    item = entry;
    if (auto* t = mText.get()) {
        t->setText(ShownName::Of(entry.UserName.value_or("")));
    }
}

void VideoChatUserItemView::OnClick() {
    // A row with no callback set ignores the press, since calling an empty std::function throws.
    if (const VideoChatUserCellClickedDelegate& callback = cellClicked; callback) {
        callback(item);
    }
}

}  // namespace quorva::videochat
