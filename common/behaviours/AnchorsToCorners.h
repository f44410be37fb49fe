#pragma once

#include "platform/engine/Component.h"

namespace quorva::common {

// Moves the element's anchors onto its corners, so that it keeps its place
// and size relative to its parent when the parent is resized.
class AnchorsToCorners final : public engine::Cloneable<AnchorsToCorners> {
  public:
    // Nothing when the element or its parent has no rectangle, or the parent
    // has no area.
    void FitAnchors();
};

}  // namespace quorva::common
