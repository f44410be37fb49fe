#pragma once

#include "platform/engine/Component.h"
#include "platform/tween/Tweener.h"

namespace quorva::common {

// A light that sweeps from x -200 to 600 every 3 s, without end.
class RunningLight final : public engine::Component {
  public:
    explicit RunningLight(tween::Tweener& tweener) : tweener_(tweener) {}
    void onStart() override;
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<RunningLight>(tweener_);
    }

  private:
    tween::Tweener& tweener_;
};

}  // namespace quorva::common
