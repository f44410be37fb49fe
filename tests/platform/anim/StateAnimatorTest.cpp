/*
 * A small controller written in JSON is played by a StateAnimator in a scene, and the tests follow
 * its current state, the frames it reports and the transform it writes to its object. Time comes
 * from the manual clock in frames of 0.05 s. Controllers with inconsistent descriptions are
 * refused at parsing.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/anim/StateAnimator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"

namespace quorva::anim {
namespace {

// A spin of two frames in 0.2 s, and a landing that bounces to rest.
const char* kDie = R"({
  "states": {
    "roll": {"loop": true, "length": 0.2, "keys": [
      {"time": 0, "frame": "a", "rotation": 0}, {"time": 0.1, "frame": "b", "rotation": 90}]},
    "land": {"keys": [{"time": 0, "frame": "face", "scale": 1.2}, {"time": 0.1, "frame": "face"}]}
  },
  "triggers": {"To1": "land"}
})";

struct Die {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    // The scene owns the object and its component; this is only a reference into it, so it must be
    // declared after the scene.
    StateAnimator& animator = scene.createObject("die").addComponent<StateAnimator>();
    std::vector<std::string> frames;
    Die() {
        animator.setController(AnimatorController::parse(nlohmann::json::parse(kDie)));
        // The callback holds a pointer to this Die, which therefore must not be copied or moved.
        // Each name is stored as its own string, so the log does not depend on what the view
        // points to.
        animator.onFrame = [this](std::string_view f) { frames.emplace_back(f); };
    }
    // Twenty frames make a second, so 0.15 s is three frames. The cast drops any fraction, so
    // times should be multiples of 0.05 s.
    void seconds(double s) { engine::runFrames(scene, clock, 0.05, static_cast<int>(s * 20)); }
};

TEST(StateAnimator, LoopsAStateAndTakesATriggerAtTheEndOfTheCycle) {
    Die die;
    die.animator.Play("roll");
    die.seconds(0.15);
    EXPECT_EQ(die.animator.CurrentFrame(), "b");
    EXPECT_FLOAT_EQ(die.animator.gameObject().localEulerAngles().z, 90);
    die.animator.SetTrigger("To1");
    EXPECT_EQ(die.animator.CurrentState(), "roll");  // the spin ends its cycle first
    // The time goes from 0.15 to 0.25 s, past the end of the cycle at 0.2 s, where the waiting
    // trigger is taken.
    die.seconds(0.1);
    EXPECT_EQ(die.animator.CurrentState(), "land");
    die.seconds(0.5);
    // "face" is reported once although two keys of "land" show it, as only a change of frame is
    // reported. The second key gives no scale, which then counts as 1.
    EXPECT_EQ(die.frames, (std::vector<std::string>{"a", "b", "face"}));
    EXPECT_FLOAT_EQ(die.animator.gameObject().localScale().x, 1);
    // Outside a loop a trigger is taken at once; unknown names change nothing.
    die.animator.SetTrigger("To1");
    die.animator.SetTrigger("To9");
    die.animator.Play("fly");
    EXPECT_EQ(die.animator.CurrentState(), "land");
}

TEST(AnimatorController, RefusesMalformedDescriptions) {
    // In order: a state without keys, key times that run backwards, a trigger leading to an
    // undeclared state, and a description without states.
    const char* bad[] = {
        R"({"states": {"a": {"keys": []}}})",
        R"({"states": {"a": {"keys": [{"time": 0.2}, {"time": 0.1}]}}})",
        R"({"states": {"a": {"keys": [{"time": 0}]}}, "triggers": {"T": "b"}})",
        R"({"triggers": {}})",
    };
    for (const char* doc : bad) {
        EXPECT_EQ(AnimatorController::parse(nlohmann::json::parse(doc)), nullptr) << doc;
    }
    EXPECT_NE(AnimatorController::parse(nlohmann::json::parse(kDie)), nullptr);
}

}  // namespace
}  // namespace quorva::anim
