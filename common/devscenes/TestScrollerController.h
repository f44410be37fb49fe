#pragma once

#include <vector>

#include "common/devscenes/TestCellView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Scroller.h"

namespace quorva::common {

// Feeds a recycling list with twelve animal names, 100 units per cell.
class TestScrollerController final : public engine::Cloneable<TestScrollerController>,
                                     public ui::ScrollerDataSource {
  public:
    void onStart() override;
    void remapReferences(const engine::CloneMap& map) override { myScroller = map.map(myScroller); }

    int cellCount(ui::Scroller& scroller) override;
    float cellSize(ui::Scroller& scroller, int dataIndex) override;
    ui::ScrollerCell* cellView(ui::Scroller& scroller, int dataIndex,
                               std::int64_t cellIndex) override;

    std::vector<TestDataItem> _data;
    engine::Ref<ui::Scroller> myScroller;
    // A cell with a TestCellView; cells without one show nothing.
    const engine::GameObject* TestCellViewPrefab = nullptr;
};

}  // namespace quorva::common
