/*
 * Keeps a recycling list in step with the message model. Init gives the list a line count and a
 * callback, and the list asks OnGetItemByIndex for a cell when it needs one. UpdateView sets the
 * count again from the model, and OnClickClear empties model and list together.
 */
#include "games/tienlen/views/panels/MobileTienLenMessageView.h"

#include "games/tienlen/views/panels/TienLenMessageCellView.h"

namespace quorva::games::tienlen {

bool MobileTienLenMessageView::NearEnd(double contentHeight, double offset, double viewportHeight) {
    // With content 1000, viewport 200 and offset 790, the remaining 210 is below 220 and counts as
    // near the end; offset 780 leaves exactly 220 and does not.
    return contentHeight - offset < viewportHeight + viewportHeight / 10;
}

void MobileTienLenMessageView::Init() {
    if (auto* clear = BtnClear.get()) {
        clear->onClick.replace([this] { OnClickClear(); });
        clear->setNavigation(ui::NavigationMode::None);
    }
    if (auto* list = mLoopListView.get()) {
        const int count = messageModel ? static_cast<int>(messageModel->MsgList().size()) : 0;
        list->init(count,
                   [this](ui::ListView& l, int index) { return OnGetItemByIndex(l, index); });
    }
}

ui::ListItem* MobileTienLenMessageView::OnGetItemByIndex(ui::ListView& listView, int index) {
    if (!messageModel || index < 0) {
        return nullptr;
    }
    const auto& lines = messageModel->MsgList();
    // An empty line gets no item, although it is included in the count given to the list.
    if (static_cast<std::size_t>(index) >= lines.size() ||
        lines[static_cast<std::size_t>(index)].empty()) {
        return nullptr;
    }
    ui::ListItem* item = listView.newItem(kCellTemplate);
    if (item == nullptr) {
        return nullptr;
    }
    auto* cell = item->gameObject().getComponent<TienLenMessageCellView>();
    if (cell == nullptr) {
        return item;
    }
    // initDone limits Init to an item's first use, while SetData runs on every request because a
    // reused cell may still show another line.
    if (!item->initDone) {
        item->initDone = true;
        cell->Init();
    }
    cell->SetData(lines[static_cast<std::size_t>(index)]);
    return item;
}

void MobileTienLenMessageView::OnClickClear() {
    if (soundModel) {
        soundModel->Play("click", false, 0);
    }
    if (messageModel) {
        messageModel->MsgList({});
    }
    if (auto* list = mLoopListView.get()) {
        list->setItemCount(0, true);
    }
}

void MobileTienLenMessageView::UpdateView() {
    auto* list = mLoopListView.get();
    if (list == nullptr || !messageModel) {
        return;
    }
    // Judged on the list the reader saw: a tall new line must not stop the following.
    const bool atEnd = NearEnd(list->contentHeight(), list->scrollOffset(), list->viewportHeight());
    list->setItemCount(static_cast<int>(messageModel->MsgList().size()), false);
    // An empty list has no last line to scroll to.
    if (atEnd && list->itemCount() > 0) {
        list->scrollToEnd();
    }
}

}  // namespace quorva::games::tienlen
