#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/IRandom.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Routine.h"

namespace quorva::common {

// One 3D die: spins by jumping to a random orientation every 0.1 s, stops on
// a face (1 to 6) or hides resting on face 2.
class AnimationDiceTest : public engine::Component {
  public:
    explicit AnimationDiceTest(engine::IRandom& random) : random_(random) {}

    void StartAnimation();
    void Show();
    // The die keeps its last random orientation.
    void StopAnimation() { isAnimation = false; }
    void StopAt(int whichFace);
    void Hide();
    // Any face outside 1 to 6 leaves the orientation as it is.
    void toDiceFace(int whichFace);

    static engine::Quaternion faceRotation(int whichFace);

    bool isAnimation = false;

  private:
    engine::Routine rotate();
    engine::Quaternion randomRotation();

    engine::IRandom& random_;
};

}  // namespace quorva::common
