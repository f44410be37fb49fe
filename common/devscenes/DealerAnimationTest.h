#pragma once

#include <memory>
#include <string_view>

#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace quorva::common {

// Plays the dealer's animations on track 0, for the buttons of a test scene.
// The welcome, dealing and lag animations go back to idle when they end.
class DealerAnimationTest final : public engine::Cloneable<DealerAnimationTest> {
  public:
    void onStart() override;
    void remapReferences(const engine::CloneMap& map) override { mDealer = map.map(mDealer); }

    void Idle();
    void Idle_2();
    void Welcome();
    void Welcome_2();
    void ChiaBai();
    void Lag();

    engine::Ref<anim::SkeletonGraphic> mDealer;
    std::shared_ptr<anim::TrackEntry> trackIdle;

  private:
    std::shared_ptr<anim::TrackEntry> play(std::string_view name, bool loop,
                                           bool idleAfter = false);
};

}  // namespace quorva::common
