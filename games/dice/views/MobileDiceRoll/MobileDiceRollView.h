#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "games/dice/models/IDiceWinModel.h"
#include "platform/anim/StateAnimator.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Sprite.h"

namespace quorva::games::dice {

// The three dice of the phone table, made from the built-in die at set-up
// and driven by the dice state alone: hidden until there is a face to show,
// spinning together from the stop of betting with the shaking loop, landing
// one by one on the server's faces. A die never shows face 0.
class MobileDiceRollView : public common::CloneableView<MobileDiceRollView> {
  public:
    static constexpr std::string_view DIE_TEMPLATE = "Prefabs/Dice3D/Dice3D";
    static constexpr std::string_view ROLL = "roll";

    // Makes the three dice; a missing template is logged and the view stays
    // without dice.
    void init();
    void StateChange(std::int32_t state);
    void OnRemove();

    engine::Ref<engine::GameObject> BG;
    engine::Ref<engine::GameObject> DiceParent_1;
    engine::Ref<engine::GameObject> DiceParent_2;
    engine::Ref<engine::GameObject> DiceParent_3;

    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;
    engine::NotCopied<std::shared_ptr<IDiceWinModel>> winModel;
    engine::NotCopied<std::shared_ptr<const engine::Resources>> resources;
    // Where the die's frame names are looked up; none leaves the pictures.
    engine::NotCopied<std::shared_ptr<const ui::SpriteSource>> sprites;
    std::int32_t CurrentState = 0;

    // Die 1 to 3, none before init or without the template.
    anim::StateAnimator* DiceRoll(int die) const;
    engine::GameObject* diceObj(int die) const;

  private:
    struct Die {
        engine::Ref<engine::GameObject> object;
        engine::Ref<anim::StateAnimator> roll;
    };

    int face(int die) const;
    bool shown(int die) const;
    void RollDice(int die);
    void showAndSpin(int die);
    void land(int die);
    void spinAgain(int die);
    void bringUpLanded(int die);
    void sound(std::string_view name);

    engine::NotCopied<std::array<Die, 3>> dice_;
};

}  // namespace quorva::games::dice
