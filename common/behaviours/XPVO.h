#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Graphic.h"

namespace quorva::common {

// The green "xp + N" text of a win: pops at StartPos, rests, then drifts to
// EndPos while fading out.
class XPVO final : public engine::Component {
  public:
    // Made by a screen template: runs its own tweens each frame.
    XPVO() : own_(std::make_shared<tween::Tweener>()), tweener_(own_.get()) {}
    explicit XPVO(tween::Tweener& tweener) : tweener_(&tweener) {}

    // 1 for a win below 1,000,000 (zero and losses included), else the win
    // in millions, rounded toward zero.
    static std::int64_t experienceFor(std::int64_t winAmount);
    static std::string textFor(std::int64_t winAmount);

    // Shows the gain; an animation still running is finished at once first.
    void SetData(std::int64_t winAmount);

    void onCreate() override;
    void onUpdate() override;
    std::unique_ptr<engine::Component> clone() const override;
    void remapReferences(const engine::CloneMap& map) override;

    engine::Ref<engine::GameObject> StartPos;
    engine::Ref<engine::GameObject> EndPos;
    engine::Ref<ui::Text> TxtAmount;
    engine::RoutineHandle myCor;

  private:
    engine::Routine animate();
    tween::Target textTarget() const;

    std::shared_ptr<tween::Tweener> own_;
    tween::Tweener* tweener_;
};

}  // namespace quorva::common
