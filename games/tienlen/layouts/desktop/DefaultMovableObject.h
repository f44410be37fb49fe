#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"

namespace quorva::games::tienlen {

// Moves its object in steps: at once and then every 0.05 s the local position
// goes the fraction 1 / time (clamped to 0..1) of the way left; once x and y
// agree with the destination in truncated tenths it lands exactly there,
// re-fits its anchors and calls the completion. A time of 0 or less lands at
// once. The routine ends with the object.
class DefaultMovableObject final : public engine::Cloneable<DefaultMovableObject> {
  public:
    static constexpr float kStepSeconds = 0.05F;

    // The caller starts the routine on this component.
    engine::Routine MoveTo(engine::Vector3 destination, float time,
                           std::function<void()> callBackAfterMoveCompleted);
    // Starts MoveTo here.
    void Move(engine::Vector3 destination, float time,
              std::function<void()> callBackAfterMoveCompleted);
};

}  // namespace quorva::games::tienlen
