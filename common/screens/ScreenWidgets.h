#pragma once

#include <string>

namespace quorva::common {

// What the framework's own screens need of the UI toolkit's widgets; a
// screen template binds components that implement these.
class ILabel {
  public:
    virtual ~ILabel() = default;
    virtual void SetText(const std::string& text) = 0;
};

class IProgressIndicator {
  public:
    virtual ~IProgressIndicator() = default;
    // Moves to value (0..1) with the indicator's own animation.
    virtual void AnimateTo(float value) = 0;
};

}  // namespace quorva::common
