#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace quorva::common {

// Scales a 3D object evenly with its parent's width, from the width and
// scale it had when it started.
class TestResize3D final : public engine::Cloneable<TestResize3D> {
  public:
    void onStart() override;
    // Nothing while the remembered parent width is zero.
    void onFixedUpdate() override;

    float Ratio = 1;
    ui::Rect ParentRect{};
};

}  // namespace quorva::common
