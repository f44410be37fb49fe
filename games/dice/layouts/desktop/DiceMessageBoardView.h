#pragma once

#include <string>
#include <vector>

#include "common/context/MediatedView.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Scroller.h"

namespace quorva::games::dice {

// The desktop activity board: a recycling list of lines 50 units tall,
// reloaded and scrolled to its start on each UpdateView.
class DiceMessageBoardView : public common::CloneableView<DiceMessageBoardView>,
                             public ui::ScrollerDataSource {
  public:
    static constexpr float kRowSize = 50;

    void init();
    void UpdateView();
    void StateChange(std::int32_t) {}

    int cellCount(ui::Scroller& scroller) override;
    float cellSize(ui::Scroller& scroller, int dataIndex) override;
    ui::ScrollerCell* cellView(ui::Scroller& scroller, int dataIndex,
                               std::int64_t cellIndex) override;

    engine::Ref<ui::Scroller> myScroller;
    engine::Ref<engine::GameObject> MessageCellViewPrefab;
    engine::NotCopied<std::vector<std::string>> messages;
};

}  // namespace quorva::games::dice
