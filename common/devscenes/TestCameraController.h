#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

namespace quorva::common {

// Keeps the object at the distance from a die that it had when it started.
class TestCameraController final : public engine::Cloneable<TestCameraController> {
  public:
    void onStart() override;
    void onUpdate() override;
    void remapReferences(const engine::CloneMap& map) override {
        DiceLocation = map.map(DiceLocation);
    }

    engine::Ref<engine::GameObject> DiceLocation;
    engine::Vector3 offset{};
};

}  // namespace quorva::common
