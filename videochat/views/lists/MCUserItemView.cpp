/*
 * Fills one host row from an entry and keeps that entry, so a later press hands on what the row
 * was last given.
 */
#include "videochat/views/lists/MCUserItemView.h"

#include "videochat/views/ShownName.h"

namespace quorva::videochat {

void MCUserItemView::onStart() {
    if (auto* b = clickButton.get()) {
        b->onClick.replace([this] { OnClick(); });
    }
}

void MCUserItemView::SetData(const protocol::videochat::McItem& entry) {
    // Stored before the text check, so a row without a text can still be pressed.
    item = entry;
    if (auto* t = mText.get()) {
        t->setText(ShownName::Of(entry.UserName.value_or("")));
    }
}

void MCUserItemView::OnClick() {
    if (const MCUserCellClickedDelegate& callback = cellClicked; callback) {
        callback(item);
    }
}

}  // namespace quorva::videochat
