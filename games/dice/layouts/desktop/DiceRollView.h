#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/context/MediatedView.h"
#include "games/dice/models/IDiceWinModel.h"
#include "games/dice/views/MobileDiceRoll/AnimationDice.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Sprite.h"

namespace quorva::games::dice {

// The desktop table's three dice, driven by the state alone: hidden while
// betting, spinning from the stop, stopping one by one on the drawn faces
// (dice started and stopped in order 1, 2, 3), kept through the settlement.
// The template names the three die objects; each gets its AnimationDice here.
class DiceRollView : public common::CloneableView<DiceRollView> {
  public:
    static constexpr std::string_view FACE_PATH = "dice/";

    void init();
    void OnRemove();
    void StateChange(std::int32_t state);

    engine::Ref<engine::GameObject> DiceRoll1;
    engine::Ref<engine::GameObject> DiceRoll2;
    engine::Ref<engine::GameObject> DiceRoll3;
    engine::NotCopied<std::shared_ptr<IDiceWinModel>> winModel;
    // Where a stopped die finds the picture of its face; none keeps the picture.
    engine::NotCopied<std::shared_ptr<const ui::SpriteSource>> sprites;
    engine::NotCopied<std::shared_ptr<engine::IRandom>> random;

    // Die 1 to 3, none before init.
    AnimationDice* die(int which) const;

  private:
    int face(int which) const;
    void spin(int which);
    void stop(int which);
    void hideAll();

    engine::NotCopied<std::array<AnimationDice*, 3>> dice_{std::array<AnimationDice*, 3>{}};
};

}  // namespace quorva::games::dice
