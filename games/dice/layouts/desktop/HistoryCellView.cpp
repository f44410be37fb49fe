/*
 * Fills one history row by turning three drawn faces into pictures, clearing an icon whose picture
 * can't be had.
 */
#include "games/dice/layouts/desktop/HistoryCellView.h"

#include <string>

#include "platform/log/Log.h"

namespace quorva::games::dice {

// A null item passes face 0 to each icon, so a reused row loses its old pictures instead of
// keeping them.
void HistoryCellView::SetData(const std::shared_ptr<HistoryItem>& historyItem) {
    _historyItem = historyItem;
    icon(DiceIcon1, historyItem ? historyItem->Win1 : 0);
    icon(DiceIcon2, historyItem ? historyItem->Win2 : 0);
    icon(DiceIcon3, historyItem ? historyItem->Win3 : 0);
}

void HistoryCellView::icon(const engine::Ref<ui::Image>& image, int face) {
    auto* i = image.get();
    if (i == nullptr) {
        return;
    }
    if (face < 1 || face > 6) {
        log::warning("HistoryCellView:: face " + std::to_string(face) + " has no picture");
        i->setSprite(nullptr);
        return;
    }
    const std::string name = std::string(ICON_PATH) + std::to_string(face);
    // The image must load before the sprite is looked up; face 4 asks for "Image/Dice/dice_4" both
    // times.
    const bool held = assetBundleModel && assetBundleModel->loadImage(name) != nullptr;
    i->setSprite(held && sprites ? sprites->sprite(name) : nullptr);
}

}  // namespace quorva::games::dice
