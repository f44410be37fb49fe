/*
 * Fills one history row by pairing the three dice sprites and the mark with the row's image slots
 * and moving each sprite in; a slot without an image is skipped.
 */
#include "games/dice/views/MobileHistoryDice/ItemHistoryDiceView.h"

namespace quorva::games::dice {

void ItemHistoryDiceView::LoadDataView(ui::SpritePtr dice1, ui::SpritePtr dice2,
                                       ui::SpritePtr dice3, ui::SpritePtr value) {
    const std::pair<engine::Ref<ui::Image>*, ui::SpritePtr*> slots[] = {
        {&Dice1, &dice1}, {&Dice2, &dice2}, {&Dice3, &dice3}, {&ValueDice, &value}};
    for (const auto& [image, sprite] : slots) {
        if (auto* i = image->get()) {
            i->setSprite(std::move(*sprite));
        }
    }
}

}  // namespace quorva::games::dice
