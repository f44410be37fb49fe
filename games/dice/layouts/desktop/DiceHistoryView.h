#pragma once

#include <memory>
#include <vector>

#include "common/assets/IAssetBundleModel.h"
#include "common/context/MediatedView.h"
#include "games/dice/layouts/desktop/HistoryCellView.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Sprite.h"

namespace quorva::games::dice {

// The desktop result history: a recycling list of rows 50 units tall over
// the history model's own list, newest first.
class DiceHistoryView : public common::CloneableView<DiceHistoryView>,
                        public ui::ScrollerDataSource {
  public:
    static constexpr float kRowSize = 50;

    void init();
    // Asks the list again for its rows.
    void reload();

    int cellCount(ui::Scroller& scroller) override;
    float cellSize(ui::Scroller& scroller, int dataIndex) override;
    ui::ScrollerCell* cellView(ui::Scroller& scroller, int dataIndex,
                               std::int64_t cellIndex) override;

    engine::Ref<ui::Scroller> myScroller;
    engine::Ref<engine::GameObject> DiceHistoryCellViewPrefab;
    // The history model's list itself, not a copy.
    engine::NotCopied<const std::vector<std::shared_ptr<HistoryItem>>*> historyList{nullptr};
    engine::NotCopied<std::shared_ptr<common::IAssetBundleModel>> assetBundleModel;
    engine::NotCopied<std::shared_ptr<const ui::SpriteSource>> sprites;
};

}  // namespace quorva::games::dice
