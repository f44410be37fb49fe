#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "common/context/MediatedView.h"
#include "games/dice/models/DiceRecords.h"
#include "games/dice/views/MobileDiceBallonAction/DiceBallonActionVO.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tweener.h"

namespace quorva::games::dice {

// Text balloons over the boxes for every bet and move: each rises (sinks for
// boxes 4 to 6) 100 units over 0.5 s and goes after 1 s. Balloons are pooled.
class MobileDiceBallonActionView : public common::CloneableView<MobileDiceBallonActionView> {
  public:
    static constexpr float kRise = 100.0f;
    static constexpr float kRiseSeconds = 0.5f;
    static constexpr float kShownSeconds = 1.0f;

    // Names escaped; amounts in short form.
    static std::string BetText(const BetItem& bet);
    static std::string MoveText(const MoveItem& move);

    void Init();
    void OnBet(const BetItem& data);
    void OnMove(const MoveItem& data);
    void AddBallonAction(const std::string& text, std::int32_t pos);
    engine::GameObject* GetItem();
    void PoolObject(engine::GameObject& obj);
    void onUpdate() override;

    engine::Ref<engine::GameObject> Pool;
    engine::Ref<engine::GameObject> Used;
    engine::Ref<engine::GameObject> PrefabItem;
    engine::Ref<DiceBallonActionVO> Dice_1, Dice_2, Dice_3, Dice_4, Dice_5, Dice_6;
    engine::Ref<DiceBallonActionVO> Dice_Big, Dice_Small;
    engine::NotCopied<std::array<engine::Ref<DiceBallonActionVO>, 9>> DicePosDict;

  private:
    void queue(std::int32_t box, std::string text);
    engine::Routine DelayPool(engine::Ref<engine::GameObject> obj, float time);

    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweens_;
};

}  // namespace quorva::games::dice
