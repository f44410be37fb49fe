#pragma once

#include <vector>

namespace quorva::ui {

// One toggle's value change, in the order it must be announced.
struct ToggleChange {
    int index = 0;
    bool on = false;
    friend bool operator==(const ToggleChange&, const ToggleChange&) = default;
};

// The values of the toggles of one group: at most one is on. Each operation applies its result
// and returns the changes in notification order (only toggles whose value changes appear; the
// old toggle's off comes before the new one's on).
class ToggleSet {
  public:
    int add(bool on);  // returns the index; a second "on" turns the earlier one off silently
    void remove(int index);
    int size() const { return static_cast<int>(on_.size()); }
    bool isOn(int index) const;

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    // A value set by code.
    std::vector<ToggleChange> set(int index, bool on);
    // A press by the player: flips the toggle, except that the on toggle of a group that does not
    // allow switching off stays on.
    std::vector<ToggleChange> press(int index);
    std::vector<ToggleChange> allOff();

    bool anyOn() const;
    int firstOn() const;  // -1 when none

  private:
    std::vector<bool> on_;
    bool allowSwitchOff_ = false;
};

}  // namespace quorva::ui
