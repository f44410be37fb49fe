/*
 * Every button method goes through play, which sets an animation on track 0 and can hook its
 * completion to return to Idle_1.
 */
#include "common/devscenes/DealerAnimationTest.h"

namespace quorva::common {

void DealerAnimationTest::onStart() {
    // Must come before the first play, which tests only that a dealer is set, not that it is
    // valid.
    if (mDealer && !mDealer->valid()) {
        mDealer->initialize(false);
    }
    trackIdle = play("Idle_1", true);
}

std::shared_ptr<anim::TrackEntry> DealerAnimationTest::play(std::string_view name, bool loop,
                                                            bool idleAfter) {
    if (!mDealer) {
        return nullptr;
    }
    auto entry = mDealer->setAnimation(0, name, loop);
    if (entry && idleAfter) {
        // At the end of the first pass; the dealer may outlive this component.
        entry->onComplete = [self = engine::Ref<DealerAnimationTest>(this)](anim::TrackEntry&) {
            if (self) {
                self->Idle();
            }
        };
    }
    return entry;
}

void DealerAnimationTest::Idle() {
    play("Idle_1", true);
}

void DealerAnimationTest::Idle_2() {
    play("Idle_2", true);
}

void DealerAnimationTest::Welcome() {
    // Set to loop, but the hook switches to Idle_1 after the first pass, so it shows once.
    play("Welcom", true, true);
}

void DealerAnimationTest::Welcome_2() {
    play("Welcom2", true);
}

void DealerAnimationTest::ChiaBai() {
    play("chiabai", true, true);
}

void DealerAnimationTest::Lag() {
    play("lag", false, true);
}

}  // namespace quorva::common
