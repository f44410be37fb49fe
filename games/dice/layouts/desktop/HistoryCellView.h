#pragma once

#include <memory>

#include "common/assets/IAssetBundleModel.h"
#include "games/dice/models/DiceRecords.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace quorva::games::dice {

// One row of the desktop result history: the three faces as the pictures
// "Image/Dice/dice_" + face. A face outside 1 to 6 leaves its icon empty.
class HistoryCellView : public ui::View<HistoryCellView> {
  public:
    static constexpr std::string_view ICON_PATH = "Image/Dice/dice_";

    void SetData(const std::shared_ptr<HistoryItem>& historyItem);

    engine::Ref<ui::Image> DiceIcon1;
    engine::Ref<ui::Image> DiceIcon2;
    engine::Ref<ui::Image> DiceIcon3;
    // Handed over by the history view before each SetData.
    engine::NotCopied<std::shared_ptr<common::IAssetBundleModel>> assetBundleModel;
    engine::NotCopied<std::shared_ptr<const ui::SpriteSource>> sprites;

    const std::shared_ptr<HistoryItem>& historyItem() const { return _historyItem; }

  private:
    void icon(const engine::Ref<ui::Image>& image, int face);

    engine::NotCopied<std::shared_ptr<HistoryItem>> _historyItem;
};

}  // namespace quorva::games::dice
