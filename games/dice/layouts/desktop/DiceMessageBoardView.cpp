/*
 * Shows a list of message lines through a scroller that asks this view for count, height and
 * cells. The view holds its own copy of the texts, so a change to them appears once UpdateView
 * reloads the scroller.
 */
#include "games/dice/layouts/desktop/DiceMessageBoardView.h"

#include "games/dice/layouts/desktop/MessageCellView.h"
#include "platform/engine/GameObject.h"

namespace quorva::games::dice {

void DiceMessageBoardView::init() {
    if (auto* prefab = MessageCellViewPrefab.get()) {
        prefab->setActive(false);
    }
    if (auto* scroller = myScroller.get()) {
        // The data source is set before the first reload, which needs it to ask for rows.
        scroller->setDataSource(this);
    }
    UpdateView();
}

void DiceMessageBoardView::UpdateView() {
    if (auto* scroller = myScroller.get()) {
        scroller->reload(0);
    }
}

int DiceMessageBoardView::cellCount(ui::Scroller&) {
    return static_cast<int>(messages.size());
}

float DiceMessageBoardView::cellSize(ui::Scroller&, int) {
    return kRowSize;
}

ui::ScrollerCell* DiceMessageBoardView::cellView(ui::Scroller& scroller, int dataIndex,
                                                 std::int64_t) {
    auto* prefab = MessageCellViewPrefab.get();
    if (prefab == nullptr || dataIndex < 0 || dataIndex >= static_cast<int>(messages.size())) {
        return nullptr;
    }
    // Cells are reused, so the text is written on every request and not just when a cell is new.
    ui::ScrollerCell* cell = scroller.getCell(*prefab);
    if (cell == nullptr) {
        return nullptr;
    }
    cell->gameObject().setActive(true);
    if (auto* row = cell->getComponent<MessageCellView>()) {
        row->SetData(messages[static_cast<std::size_t>(dataIndex)]);
    }
    return cell;
}

}  // namespace quorva::games::dice
