#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace quorva::ui {

class Toggle;

// Toggles of which at most one is on. Turning one on while another is on announces the other's
// off first, then this one's on. The player cannot switch the on toggle off unless allowed;
// code can.
class ToggleGroup final : public engine::Cloneable<ToggleGroup> {
  public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other);  // members join the copy as copies are made

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    // Members in the order they joined.
    std::vector<Toggle*> toggles() const;
    std::vector<Toggle*> activeToggles() const;
    bool anyTogglesOn() const;
    Toggle* firstActiveToggle() const;
    // Turns every toggle off, announcing each one that was on.
    void setAllTogglesOff();

  private:
    friend class Toggle;
    void join(Toggle& t);
    void leave(Toggle& t);
    void requestSet(Toggle& t, bool on);
    void requestPress(Toggle& t);

    bool allowSwitchOff_ = false;
    std::vector<engine::Ref<Toggle>> members_;
};

}  // namespace quorva::ui
