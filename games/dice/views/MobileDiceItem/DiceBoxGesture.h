#pragma once

#include "games/dice/models/IDiceUserModel.h"
#include "platform/ui/Geometry.h"

namespace quorva::games::dice {

// The touch gesture of one bet box, on the gesture state the eight boxes share
// in IDiceUserModel: two taps on one box within a second bet on it, a tap on
// one box then another within a second moves between them, and a press
// dragged more than 10 units and released over another box moves too. Fed
// plain pointer notices and the engine time; sends nothing itself.
class DiceBoxGesture {
  public:
    enum class Outcome { None, Bet, Move };

    static constexpr float kDoubleTapSeconds = 1.0f;
    static constexpr float kDragDistance = 10.0f;

    explicit DiceBoxGesture(int box) : box_(box) {}

    // A touch went down on this box at world point `at`, engine time `now`.
    // A move leaves MoveFrom and MoveTo in the model.
    Outcome down(IDiceUserModel& model, ui::Vec2 at, float now);
    // The pointer entered or left this box.
    void enter(IDiceUserModel& model) const;
    void leave(IDiceUserModel& model) const;
    // Each fixed-rate step, with the pointer's world point.
    void step(IDiceUserModel& model, ui::Vec2 pointer) const;
    // The touch that began on this box ended, wherever.
    Outcome up(IDiceUserModel& model);

    int box() const { return box_; }
    bool isHold() const { return isHold_; }

  private:
    int box_;
    bool isHold_ = false;
};

}  // namespace quorva::games::dice
