/*
 * Fills a fixed list of names at start, then acts as the scroller's data source, answering how
 * many cells there are, how large each is and what it shows.
 */
#include "common/devscenes/TestScrollerController.h"

#include "platform/engine/GameObject.h"

namespace quorva::common {

void TestScrollerController::onStart() {
    _data.clear();
    for (const char* name : {"Lion", "Bear", "Eagle", "Dolphin", "Ant", "Cat", "Sparrow", "Dog",
                             "Spider", "Elephant", "Falcon", "Mouse"}) {
        _data.push_back({name});
    }
    if (myScroller) {
        // The names are filled and the source is set before reload, so the list has data to ask
        // for.
        myScroller->setDataSource(this);
        myScroller->reload();
    }
}

int TestScrollerController::cellCount(ui::Scroller&) {
    // Without a cell template the list reports itself empty, so no cell is expected.
    return TestCellViewPrefab != nullptr ? static_cast<int>(_data.size()) : 0;
}

float TestScrollerController::cellSize(ui::Scroller&, int) {
    return 100;
}

ui::ScrollerCell* TestScrollerController::cellView(ui::Scroller& scroller, int dataIndex,
                                                   std::int64_t) {
    if (TestCellViewPrefab == nullptr || dataIndex < 0 ||
        dataIndex >= static_cast<int>(_data.size())) {
        return nullptr;
    }
    ui::ScrollerCell* cell = scroller.getCell(*TestCellViewPrefab);
    if (cell != nullptr) {
        if (auto* view = cell->getComponent<TestCellView>()) {
            // A recycled cell may still show another row's name, so the text is set on every
            // request.
            view->SetData(_data[static_cast<std::size_t>(dataIndex)]);
        }
    }
    return cell;
}

}  // namespace quorva::common
