/*
 * Feeds a scroller with the rows of a history list that the view points to but does not own. The
 * scroller asks for the row count and height, then for a cell per index, which is filled from the
 * list at that moment.
 */
#include "games/dice/layouts/desktop/DiceHistoryView.h"

#include "platform/engine/GameObject.h"

namespace quorva::games::dice {

void DiceHistoryView::init() {
    if (auto* prefab = DiceHistoryCellViewPrefab.get()) {
        // The template stays hidden, which is why cellView activates the cells it hands out.
        prefab->setActive(false);
    }
    if (auto* scroller = myScroller.get()) {
        scroller->setDataSource(this);
        scroller->reload(0);
    }
}

void DiceHistoryView::reload() {
    if (auto* scroller = myScroller.get()) {
        scroller->reload(0);
    }
}

int DiceHistoryView::cellCount(ui::Scroller&) {
    const auto* list = static_cast<const std::vector<std::shared_ptr<HistoryItem>>*>(historyList);
    return list != nullptr ? static_cast<int>(list->size()) : 0;
}

float DiceHistoryView::cellSize(ui::Scroller&, int) {
    return kRowSize;
}

ui::ScrollerCell* DiceHistoryView::cellView(ui::Scroller& scroller, int dataIndex, std::int64_t) {
    const auto* list = static_cast<const std::vector<std::shared_ptr<HistoryItem>>*>(historyList);
    auto* prefab = DiceHistoryCellViewPrefab.get();
    // An index can fall outside the list, and with 5 rows only 0 to 4 pass.
    if (prefab == nullptr || list == nullptr || dataIndex < 0 ||
        dataIndex >= static_cast<int>(list->size())) {
        return nullptr;
    }
    ui::ScrollerCell* cell = scroller.getCell(*prefab);
    if (cell == nullptr) {
        return nullptr;
    }
    cell->gameObject().setActive(true);
    if (auto* row = cell->getComponent<HistoryCellView>()) {
        // The model and sprites go in before SetData, so they are already set when the row takes
        // its item.
        row->assetBundleModel = assetBundleModel;
        row->sprites = sprites;
        row->SetData((*list)[static_cast<std::size_t>(dataIndex)]);
    }
    return cell;
}

}  // namespace quorva::games::dice
