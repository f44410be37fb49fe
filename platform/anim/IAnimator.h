#pragma once

#include <string>
#include <string_view>

namespace quorva::anim {

// An animated object driven by named states and triggers.
class IAnimator {
  public:
    virtual ~IAnimator() = default;
    // Starts the state from its beginning; an unknown name is logged and ignored.
    virtual void Play(std::string_view state) = 0;
    // Leads to the trigger's state; an unknown name is logged and ignored.
    virtual void SetTrigger(std::string_view trigger) = 0;
    virtual std::string CurrentState() const = 0;
    virtual std::string CurrentFrame() const = 0;
};

}  // namespace quorva::anim
