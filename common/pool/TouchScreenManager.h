#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Geometry.h"

namespace quorva::common {

// Shows a marker where a tap ends, for one second. Markers are reused: idle
// ones wait under Pool, shown ones sit under Used. Only taps whose beginning
// it saw count.
class TouchScreenManager final : public engine::Cloneable<TouchScreenManager> {
  public:
    void onUpdate() override;
    void remapReferences(const engine::CloneMap& map) override {
        Pool = map.map(Pool);
        Used = map.map(Used);
    }

    const engine::GameObject* Prefab = nullptr;  // the marker template
    engine::Ref<engine::GameObject> Pool;
    engine::Ref<engine::GameObject> Used;
    ui::Vec2 touchPos{};
    bool onClick = false;

  private:
    void showMarker();
};

}  // namespace quorva::common
