#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/anim/IAnimator.h"
#include "platform/engine/Component.h"
#include "platform/engine/NotCopied.h"

namespace quorva::anim {

// One key of a state: from `time` on, the object shows `frame`, turned by
// `rotation` degrees about the view axis and scaled by `scale`.
struct AnimatorKey {
    float time = 0;
    std::string frame;
    float rotation = 0;
    float scale = 1;
};

// A named state: keys in time order over `length` seconds; a looping state
// starts again at its end, another stays on its last key.
struct AnimatorStateData {
    std::vector<AnimatorKey> keys;
    float length = 0;
    bool loop = false;
};

// States and triggers of one animated object, immutable once parsed. A
// trigger names the state it leads to; it is taken at the end of the current
// cycle of a looping state, at once otherwise.
struct AnimatorController {
    std::map<std::string, AnimatorStateData, std::less<>> states;
    std::map<std::string, std::string, std::less<>> triggers;

    // {"states": {"roll": {"loop": true, "length": 0.3, "keys": [{"time": 0,
    // "frame": "a", "rotation": 0, "scale": 1}]}}, "triggers": {"To1": "one"}};
    // none (the reason logged) when a trigger names a missing state or a key
    // is malformed.
    static std::shared_ptr<const AnimatorController> parse(const nlohmann::json& doc);
};

// Plays an AnimatorController on its scene object with the scene's scaled
// time: applies each key's rotation and scale to the object and reports its
// frame name through onFrame. Copies take the controller and start idle.
class StateAnimator final : public engine::Cloneable<StateAnimator>, public IAnimator {
  public:
    StateAnimator() = default;

    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    void Play(std::string_view state) override;
    void SetTrigger(std::string_view trigger) override;
    std::string CurrentState() const override { return state_; }
    std::string CurrentFrame() const override { return frame_; }

    // Advances by seconds (the frame loop calls it with the scene's step).
    void advance(float seconds);
    void onUpdate() override;

    // Told each new frame name.
    engine::NotCopied<std::function<void(std::string_view)>> onFrame;

  private:
    const AnimatorStateData* current() const;
    void apply();

    std::shared_ptr<const AnimatorController> controller_;
    std::string state_;
    std::string pending_;
    std::string frame_;
    float time_ = 0;
};

}  // namespace quorva::anim
