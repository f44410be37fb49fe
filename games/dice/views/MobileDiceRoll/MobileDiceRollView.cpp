/*
 * Turns dice states into die animation and sound. init makes three dice from one template, hides
 * them and applies the current state; after that StateChange picks the steps for each die. The
 * helpers differ in whether they touch a die already in view and whether they need a face from the
 * win model. Each works from the die's real visibility, so a view that joins in the middle of a
 * draw catches up. OnRemove destroys the dice.
 */
#include "games/dice/views/MobileDiceRoll/MobileDiceRollView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::dice {
namespace {

using common::SoundModel;

}  // namespace

// Dice are numbered from 1 and stored from 0: die 3 reads dice_[2], while 0 or 4 gives null.
anim::StateAnimator* MobileDiceRollView::DiceRoll(int die) const {
    return die >= 1 && die <= 3 ? dice_[static_cast<std::size_t>(die - 1)].roll.get() : nullptr;
}

engine::GameObject* MobileDiceRollView::diceObj(int die) const {
    return die >= 1 && die <= 3 ? dice_[static_cast<std::size_t>(die - 1)].object.get() : nullptr;
}

void MobileDiceRollView::init() {
    const engine::Ref<engine::GameObject>* parents[] = {&DiceParent_1, &DiceParent_2,
                                                        &DiceParent_3};
    const engine::GameObject* tmpl = resources ? resources->findTemplate(DIE_TEMPLATE) : nullptr;
    // Returning here leaves the entries of dice_ empty, so the helpers find no die and later
    // states only play sounds.
    if (tmpl == nullptr || scene() == nullptr) {
        log::error("MobileDiceRollView:: no die template " + std::string(DIE_TEMPLATE) +
                   "; the table shows no dice");
        return;
    }
    for (std::size_t i = 0; i < dice_.size(); ++i) {
        engine::GameObject* parent = parents[i]->get();
        // A die without a parent of its own is placed under the view's object.
        auto& die = scene()->instantiate(*tmpl, parent != nullptr ? parent : &gameObject());
        die.setLocalPosition({0, 0, 0});
        die.setLocalScale({1, 1, 1});
        dice_[i].object = engine::Ref<engine::GameObject>(&die);
        dice_[i].roll = engine::Ref<anim::StateAnimator>(die.getComponent<anim::StateAnimator>());
        if (auto* roll = dice_[i].roll.get()) {
            auto* image = die.getComponent<ui::Image>();
            // The callback holds its own share of the sprite source, so the source lives as long
            // as the callback. A frame name with no sprite leaves the current picture.
            std::shared_ptr<const ui::SpriteSource> source = sprites;
            roll->onFrame = [image, source](std::string_view frame) {
                if (image != nullptr && source) {
                    if (auto sprite = source->sprite(frame)) {
                        image->setSprite(std::move(sprite));
                    }
                }
            };
        }
        die.setActive(false);
    }
    // This comes last because it needs the dice to exist; it brings a late view to the running
    // state.
    StateChange(CurrentState);
}

// Gives 0 when there is no win model or no record for the die, which callers treat as no face yet.
int MobileDiceRollView::face(int die) const {
    if (!winModel) {
        return 0;
    }
    const auto& item = die == 1   ? winModel->DiceWinItem1()
                       : die == 2 ? winModel->DiceWinItem2()
                                  : winModel->DiceWinItem3();
    return item ? item->WhichDice : 0;
}

// The whole hierarchy counts, so a die under an inactive parent is taken as hidden.
bool MobileDiceRollView::shown(int die) const {
    const auto* object = diceObj(die);
    return object != nullptr && object->activeInHierarchy();
}

// A hidden die with a face comes into view, spins briefly and lands.
void MobileDiceRollView::RollDice(int die) {
    if (face(die) < 1 || shown(die) || diceObj(die) == nullptr) {
        return;
    }
    diceObj(die)->setActive(true);
    DiceRoll(die)->Play(ROLL);
    land(die);
}

void MobileDiceRollView::showAndSpin(int die) {
    if (diceObj(die) == nullptr || shown(die)) {
        return;
    }
    diceObj(die)->setActive(true);
    DiceRoll(die)->Play(ROLL);
}

// Unlike showAndSpin, this restarts a die already in view, so dice left from the last game spin
// again.
void MobileDiceRollView::spinAgain(int die) {
    if (diceObj(die) == nullptr) {
        return;
    }
    diceObj(die)->setActive(true);
    DiceRoll(die)->Play(ROLL);
}

// Face 4 fires the trigger "To4". A face outside 1 to 6 fires nothing and the die keeps rolling.
void MobileDiceRollView::land(int die) {
    const int f = face(die);
    if (f >= 1 && f <= 6 && DiceRoll(die) != nullptr) {
        DiceRoll(die)->SetTrigger("To" + std::to_string(f));
    }
}

// A die missed while hidden (the player came in late) is brought up landed.
void MobileDiceRollView::bringUpLanded(int die) {
    if (diceObj(die) != nullptr && !shown(die) && face(die) >= 1) {
        diceObj(die)->setActive(true);
        DiceRoll(die)->Play(ROLL);
        land(die);
    }
}

void MobileDiceRollView::sound(std::string_view name) {
    if (soundModel) {
        soundModel->Play(std::string(name), false, 0);
    }
}

void MobileDiceRollView::StateChange(std::int32_t state) {
    const auto stopShake = [this] {
        if (soundModel) {
            soundModel->StopLoopSound(std::string(SoundModel::SOUND_SHAKE_DICE));
        }
    };
    switch (static_cast<DiceStateCode>(state)) {
        case DiceStateCode::state_wait_for_dealer:
        case DiceStateCode::state_play:
        case DiceStateCode::state_cal:
            // In these states a die already in view is left alone; only a hidden one with a known
            // face is brought up.
            RollDice(1);
            RollDice(2);
            RollDice(3);
            break;
        case DiceStateCode::state_stop:
            if (soundModel) {
                // The loop started here runs on through the first two draws and is stopped at the
                // third.
                soundModel->PlayLoop(std::string(SoundModel::SOUND_SHAKE_DICE));
            }
            spinAgain(1);
            spinAgain(2);
            spinAgain(3);
            break;
        case DiceStateCode::state_draw1:
            sound(SoundModel::SOUND_DICE_KQ);
            // Die 1 is normally spinning since the stop, so showAndSpin skips it and land alone
            // settles it. The call matters when the stop was missed.
            showAndSpin(1);
            land(1);
            showAndSpin(2);
            showAndSpin(3);
            break;
        case DiceStateCode::state_draw2:
            sound(SoundModel::SOUND_DICE_KQ);
            // A die 1 that landed in the first draw is in view and is not rolled again.
            bringUpLanded(1);
            showAndSpin(2);
            land(2);
            showAndSpin(3);
            break;
        case DiceStateCode::state_draw3:
            sound(SoundModel::SOUND_DICE_KQ);
            stopShake();
            bringUpLanded(1);
            bringUpLanded(2);
            showAndSpin(3);
            land(3);
            break;
        case DiceStateCode::state_draw_done:
            sound(SoundModel::SOUND_DICE_KQ);
            // Stopped here too, for a view that did not get the third draw.
            stopShake();
            RollDice(1);
            RollDice(2);
            RollDice(3);
            break;
        default:
            break;
    }
}

void MobileDiceRollView::OnRemove() {
    for (auto& die : dice_) {
        if (auto* object = die.object.get(); object != nullptr && scene() != nullptr) {
            scene()->destroy(*object);
        }
        // Clearing the entry makes the helpers treat the die as absent if a state still arrives.
        die = Die{};
    }
}

}  // namespace quorva::games::dice
