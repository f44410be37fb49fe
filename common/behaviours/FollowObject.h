#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace quorva::common {

// Keeps the object at the world position of another (rotation and scale stay).
class FollowObject final : public engine::Cloneable<FollowObject> {
  public:
    void onFixedUpdate() override;
    void remapReferences(const engine::CloneMap& map) override {
        FollowTarget = map.map(FollowTarget);
    }

    engine::Ref<engine::GameObject> FollowTarget;
};

class FollowImage final : public engine::Cloneable<FollowImage> {
  public:
    void onFixedUpdate() override;
    void remapReferences(const engine::CloneMap& map) override { BaseTrans = map.map(BaseTrans); }

    engine::Ref<engine::GameObject> BaseTrans;
};

}  // namespace quorva::common
