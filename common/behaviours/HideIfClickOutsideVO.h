#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace quorva::common {

// Hides a panel when the screen is touched outside it.
class HideIfClickOutsideVO final : public engine::Cloneable<HideIfClickOutsideVO> {
  public:
    void onUpdate() override { HideIfClickedOutside(panel.get()); }
    void remapReferences(const engine::CloneMap& map) override { panel = map.map(panel); }

    // Hides `target` when it is shown, the pointer touches the screen this
    // frame and lies outside its rectangle.
    static void HideIfClickedOutside(engine::GameObject* target);

    engine::Ref<engine::GameObject> panel;
};

}  // namespace quorva::common
