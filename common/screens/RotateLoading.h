#pragma once

#include "platform/engine/Component.h"

namespace quorva::common {

// A spinner: every fixed step adds the step's time to count; above 0.2 s it
// turns its object by -30 degrees about the screen normal and starts over.
class RotateLoading : public engine::Cloneable<RotateLoading> {
  public:
    void onFixedUpdate() override;

    float count = 0.0f;
};

}  // namespace quorva::common
