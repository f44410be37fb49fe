#pragma once

#include <string>

namespace quorva::common {

// What the toast manager needs of a toast row component (the lobby's
// ErrorMessageItem implements it).
class IErrorMessageItem {
  public:
    virtual ~IErrorMessageItem() = default;
    // Stops a fade, makes the row opaque and writes the text.
    virtual void SetData(const std::string& msg) = 0;
    // Fades the row out over `duration` seconds; the row stays active.
    virtual void FadeOut(float duration) = 0;
};

}  // namespace quorva::common
