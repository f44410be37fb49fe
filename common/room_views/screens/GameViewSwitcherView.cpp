/*
 * Acts as the data source of a recycling scroller: init() attaches it and loads the list, and the
 * scroller then asks for count, sizes and cells. Views and builtinPictures must be set before
 * init(), since nothing here reloads the list later. A cell's press comes back through
 * ViewCellClicked() and leaves as an event.
 */
#include "common/room_views/screens/GameViewSwitcherView.h"

#include "common/room_views/screens/GameViewCellView.h"
#include "platform/log/Log.h"

namespace quorva::common {

void GameViewSwitcherView::init() {
    for (auto* button : {&closeButton, &closeBgButton}) {
        if (auto* b = button->get()) {
            b->onClick.add([this] { onClose(); });
        }
    }
    if (auto* scroller = myScroller.get()) {
        scroller->setDataSource(this);
        scroller->reload(0);
    }
}

void GameViewSwitcherView::onClose() {
    log::info("click");
    viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
}

void GameViewSwitcherView::ViewCellClicked(const protocol::ViewItem& viewItem) {
    log::info("click cell :: " + viewItem.Name.value_or(""));
    viewDispatcher().dispatch(CLICK_CHANGE_EVENT, viewItem);
}

int GameViewSwitcherView::cellCount(ui::Scroller&) {
    // Null entries are counted too, so cellView() has to cope with them.
    return static_cast<int>(Views.size());
}

float GameViewSwitcherView::cellSize(ui::Scroller&, int) {
    return kCellSize;
}

ui::ScrollerCell* GameViewSwitcherView::cellView(ui::Scroller& scroller, int dataIndex,
                                                 std::int64_t) {
    auto* prefab = GameViewCellViewPrefab.get();
    // With 3 variants only indices 0 to 2 pass; the null check comes last because it needs a valid
    // index.
    if (prefab == nullptr || dataIndex < 0 || dataIndex >= static_cast<int>(Views.size()) ||
        !Views[static_cast<std::size_t>(dataIndex)]) {
        return nullptr;
    }
    ui::ScrollerCell* cell = scroller.getCell(*prefab);
    if (auto* view = cell != nullptr ? cell->getComponent<GameViewCellView>() : nullptr) {
        // Goes in before SetData(), which looks the icon up in it.
        view->builtinPictures = builtinPictures;
        view->SetData(*Views[static_cast<std::size_t>(dataIndex)]);
        view->GameViewCellClicked = [this](const protocol::ViewItem& v) { ViewCellClicked(v); };
    }
    return cell;
}

}  // namespace quorva::common
