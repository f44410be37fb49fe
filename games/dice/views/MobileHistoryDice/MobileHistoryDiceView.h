#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/context/MediatedView.h"
#include "games/dice/models/IDiceHistoryModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Sprite.h"

namespace quorva::games::dice {

// The latest results, newest on top, rebuilt whole at set-up and at each
// settlement (state 9).
class MobileHistoryDiceView : public common::CloneableView<MobileHistoryDiceView> {
  public:
    // Row height over the content's width.
    static constexpr float kRowAspect = 3.73125f;

    void Init();
    void StateChange(std::int32_t state);
    void UpdateListHistory(const std::vector<std::shared_ptr<HistoryItem>>& list);
    // Faces 1 to 6, 7 Small, 8 Big, 9 the triple mark; none for anything else.
    ui::SpritePtr SpriteOf(std::int32_t code) const;

    engine::Ref<engine::GameObject> ContentHistory;
    engine::Ref<engine::GameObject> ItemHistory;
    ui::SpritePtr SprDice1, SprDice2, SprDice3, SprDice4, SprDice5, SprDice6;
    ui::SpritePtr SprDiceSmall, SprDiceBig, SprDiceBao;

    engine::NotCopied<std::shared_ptr<IDiceHistoryModel>> diceHistoryModel;
};

}  // namespace quorva::games::dice
