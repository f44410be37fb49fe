/*
 * Turns presses, crossings and releases into bets or moves by comparing this box with the start
 * and end boxes kept in the shared model. Only the hold flag belongs to the single box, so a
 * gesture can begin on one box and finish on another.
 */
#include "games/dice/views/MobileDiceItem/DiceBoxGesture.h"

#include <cmath>

namespace quorva::games::dice {

DiceBoxGesture::Outcome DiceBoxGesture::down(IDiceUserModel& model, ui::Vec2 at, float now) {
    isHold_ = true;
    model.TouchPos(at);
    const int start = model.StartClickOn();
    if (start != 0 && now - model.TimeClicked() < kDoubleTapSeconds) {
        Outcome outcome = Outcome::Bet;
        // Box 3 tapped at 5.0 and again at 5.6 is a bet; box 5 as the second tap is a move from 3
        // to 5.
        if (start == box_) {
            isHold_ = false;
        } else {
            model.MoveFrom(start);
            model.MoveTo(box_);
            outcome = Outcome::Move;
        }
        // Forgetting the first tap keeps a third quick tap from pairing with it.
        model.TimeClicked(0);
        model.StartClickOn(0);
        return outcome;
    }
    model.StartClickOn(box_);
    model.TimeClicked(now);
    return Outcome::None;
}

void DiceBoxGesture::enter(IDiceUserModel& model) const {
    if (model.StartClickOn() != 0) {
        model.EndClickOn(box_);
    }
}

void DiceBoxGesture::leave(IDiceUserModel& model) const {
    if (model.StartClickOn() != 0) {
        model.EndClickOn(0);
    }
}

void DiceBoxGesture::step(IDiceUserModel& model, ui::Vec2 pointer) const {
    if (!isHold_ || model.IsDrag()) {
        return;
    }
    const ui::Vec2 from = model.TouchPos();
    // An offset of (6, 8) is exactly 10 and still a tap; (6, 9) starts a drag.
    if (std::hypot(pointer.x - from.x, pointer.y - from.y) > kDragDistance) {
        model.IsDrag(true);
    }
}

DiceBoxGesture::Outcome DiceBoxGesture::up(IDiceUserModel& model) {
    Outcome outcome = Outcome::None;
    const int start = model.StartClickOn();
    const int end = model.EndClickOn();
    // Without a drag StartClickOn stays set, which is what lets the next press count as a second
    // tap.
    if (model.IsDrag() && start != 0 && end != 0 && start != end) {
        model.MoveFrom(start);
        model.MoveTo(end);
        model.StartClickOn(0);
        model.EndClickOn(0);
        outcome = Outcome::Move;
    }
    isHold_ = false;
    model.IsDrag(false);
    return outcome;
}

}  // namespace quorva::games::dice
