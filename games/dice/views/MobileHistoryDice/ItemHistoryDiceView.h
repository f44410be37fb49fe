#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::dice {

// One row of the result history: three dice and the Big, Small or triple mark.
class ItemHistoryDiceView final : public ui::View<ItemHistoryDiceView> {
  public:
    void LoadDataView(ui::SpritePtr dice1, ui::SpritePtr dice2, ui::SpritePtr dice3,
                      ui::SpritePtr value);

    engine::Ref<ui::Image> Dice1;
    engine::Ref<ui::Image> Dice2;
    engine::Ref<ui::Image> Dice3;
    engine::Ref<ui::Image> ValueDice;
};

}  // namespace quorva::games::dice
