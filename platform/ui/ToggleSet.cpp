/*
 * Keeps a group's values as plain flags and computes which of them change, without touching any
 * control. press decides whether a flip is allowed and leaves the work to set, which returns the
 * ordered changes; an index out of range is harmless and yields no change.
 */
#include "platform/ui/ToggleSet.h"

namespace quorva::ui {

int ToggleSet::add(bool on) {
    if (on) {
        for (std::size_t i = 0; i < on_.size(); ++i) {
            on_[i] = false;
        }
    }
    on_.push_back(on);
    return size() - 1;
}

// Later toggles move down by one, so indices kept by a caller must be adjusted.
void ToggleSet::remove(int index) {
    if (index >= 0 && index < size()) {
        on_.erase(on_.begin() + index);
    }
}

bool ToggleSet::isOn(int index) const {
    return index >= 0 && index < size() && on_[static_cast<std::size_t>(index)];
}

std::vector<ToggleChange> ToggleSet::set(int index, bool on) {
    std::vector<ToggleChange> changes;
    // The range is tested before isOn, which answers false for a bad index and would otherwise
    // match a request for off.
    if (index < 0 || index >= size() || isOn(index) == on) {
        return changes;
    }
    if (on) {
        for (int i = 0; i < size(); ++i) {
            if (i != index && on_[static_cast<std::size_t>(i)]) {
                on_[static_cast<std::size_t>(i)] = false;
                changes.push_back({i, false});
            }
        }
    }
    // Written after the loop so that the off changes precede this one: with 0 on, set(2, true)
    // returns {0, false}, {2, true}.
    on_[static_cast<std::size_t>(index)] = on;
    changes.push_back({index, on});
    return changes;
}

std::vector<ToggleChange> ToggleSet::press(int index) {
    if (isOn(index) && !allowSwitchOff_) {
        return {};
    }
    return set(index, !isOn(index));
}

std::vector<ToggleChange> ToggleSet::allOff() {
    std::vector<ToggleChange> changes;
    for (int i = 0; i < size(); ++i) {
        if (on_[static_cast<std::size_t>(i)]) {
            on_[static_cast<std::size_t>(i)] = false;
            changes.push_back({i, false});
        }
    }
    return changes;
}

bool ToggleSet::anyOn() const {
    return firstOn() >= 0;
}

int ToggleSet::firstOn() const {
    for (int i = 0; i < size(); ++i) {
        if (on_[static_cast<std::size_t>(i)]) {
            return i;
        }
    }
    return -1;
}

}  // namespace quorva::ui
