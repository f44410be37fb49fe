#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace quorva::common {

// Scales the object with its parent's size, relative to the parent size it
// was made for.
class AutoScaler final : public engine::Cloneable<AutoScaler> {
  public:
    void SetParentRect();
    void onStart() override;
    // Nothing while ParentRect has a zero side.
    void onFixedUpdate() override;

    ui::Vec2 Ratio{1, 1};
    ui::Vec2 ParentRect{};
};

}  // namespace quorva::common
