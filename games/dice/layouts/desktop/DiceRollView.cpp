/*
 * Animates three dice through the stages of a draw. Each state code is mapped to an action per
 * die, so the dice settle one after another while the rest spin. Settling reads the face from the
 * win model, so the result has to be there before the matching state arrives. Init has to run
 * first, since it fills the table of dice that the other methods look up.
 */
#include "games/dice/layouts/desktop/DiceRollView.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::dice {

AnimationDice* DiceRollView::die(int which) const {
    const std::array<AnimationDice*, 3>& dice = dice_;
    return which >= 1 && which <= 3 ? dice[static_cast<std::size_t>(which - 1)] : nullptr;
}

void DiceRollView::init() {
    // The random source must exist before the loop, which dereferences it when it adds a
    // component.
    if (!random) {
        random = std::make_shared<engine::Random>();
    }
    const engine::Ref<engine::GameObject>* objects[] = {&DiceRoll1, &DiceRoll2, &DiceRoll3};
    std::array<AnimationDice*, 3>& dice = dice_;
    for (std::size_t i = 0; i < dice.size(); ++i) {
        auto* object = objects[i]->get();
        if (object == nullptr) {
            continue;
        }
        // A die component already on the object is used as it stands, and one is added only if
        // there is none. A missing object leaves its place in the table unset, and the callers of
        // die skip it.
        dice[i] = object->getComponent<AnimationDice>();
        if (dice[i] == nullptr) {
            dice[i] = &object->addComponent<AnimationDice>(*random);
        }
    }
    hideAll();
}

void DiceRollView::OnRemove() {
    hideAll();
}

void DiceRollView::hideAll() {
    for (int which = 1; which <= 3; ++which) {
        if (auto* d = die(which)) {
            d->StopAnimation();
            d->Hide();
        }
    }
}

int DiceRollView::face(int which) const {
    if (!winModel) {
        return 0;
    }
    const auto& item = which == 1   ? winModel->DiceWinItem1()
                       : which == 2 ? winModel->DiceWinItem2()
                                    : winModel->DiceWinItem3();
    return item ? item->WhichDice : 0;
}

void DiceRollView::spin(int which) {
    if (auto* d = die(which)) {
        d->StartAnimation();
    }
}

void DiceRollView::stop(int which) {
    auto* d = die(which);
    if (d == nullptr) {
        return;
    }
    const int f = face(which);
    // The animation is stopped even when the face is 0, so a die without a result does not go on
    // spinning.
    d->StopAt(f);
    // A flat die shows its face by picture, upright; a face outside 1 to 6
    // keeps the picture and the orientation.
    auto* image = d->gameObject().getComponent<ui::Image>();
    if (image != nullptr && sprites && f >= 1 && f <= 6) {
        // Face 4 loads the picture at FACE_PATH followed by 4. If none is found, the rotation
        // stays untouched too.
        if (auto picture = sprites->sprite(std::string(FACE_PATH) + std::to_string(f))) {
            image->setSprite(std::move(picture));
            d->gameObject().setRotation(engine::Quaternion::identity());
        }
    }
}

void DiceRollView::StateChange(std::int32_t state) {
    switch (static_cast<DiceStateCode>(state)) {
        case DiceStateCode::state_play:
            hideAll();
            break;
        case DiceStateCode::state_stop:
            spin(1);
            spin(2);
            spin(3);
            break;
        case DiceStateCode::state_draw1:
            // Dice settled earlier are stopped again at each later stage, so a view that missed a
            // state still catches up. At draw 2, for example, dice 1 and 2 show their faces and
            // die 3 spins.
            stop(1);
            spin(2);
            spin(3);
            break;
        case DiceStateCode::state_draw2:
            stop(1);
            stop(2);
            spin(3);
            break;
        case DiceStateCode::state_draw3:
            stop(1);
            stop(2);
            stop(3);
            break;
        case DiceStateCode::state_draw_done:
            stop(1);
            stop(2);
            stop(3);
            log::info("DiceWinHistory:: " + std::to_string(face(1)) + " " +
                      std::to_string(face(2)) + " " + std::to_string(face(3)));
            break;
        // Other states, such as waiting for the dealer, leave the dice as they are, so the last
        // result stays visible.
        default:
            break;
    }
}

}  // namespace quorva::games::dice
