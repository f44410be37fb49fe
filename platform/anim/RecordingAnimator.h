#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/IAnimator.h"

namespace quorva::anim {

// Test double: records every Play and SetTrigger in order ("play:roll",
// "trigger:To3"); the current state is the last one played.
class RecordingAnimator final : public IAnimator {
  public:
    void Play(std::string_view state) override {
        calls.push_back("play:" + std::string(state));
        state_ = state;
    }
    void SetTrigger(std::string_view trigger) override {
        calls.push_back("trigger:" + std::string(trigger));
    }
    std::string CurrentState() const override { return state_; }
    std::string CurrentFrame() const override { return {}; }

    std::vector<std::string> calls;

  private:
    std::string state_;
};

}  // namespace quorva::anim
