/*
 * Holds the on/off control and the group that ties several of them together. A toggle without a
 * group changes itself through apply; one with a group passes the request on, and the group works
 * out the changes in a temporary ToggleSet and hands each back to the toggle's apply. The toggles
 * own the on values, while the group keeps only weak references in joining order.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/ToggleSet.h"

namespace quorva::ui {

// Wired calls are copied, but listeners on onValueChanged are not, so code must subscribe to each
// copy.
Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      wired(other.wired),
      on_(other.on_),
      group_(other.group_),
      graphic_(other.graphic_) {}

void Toggle::onCreate() {
    // A copied toggle has its group reference but is not yet a member; joining here enters it.
    if (ToggleGroup* g = group_.get()) {
        g->join(*this);
    }
}

void Toggle::onDestroy() {
    if (ToggleGroup* g = group_.get()) {
        g->leave(*this);
    }
}

void Toggle::remapReferences(const engine::CloneMap& map) {
    Selectable::remapReferences(map);
    wired.remap(map);
    group_ = map.map(group_);
    graphic_ = map.map(graphic_);
}

void Toggle::setGroup(ToggleGroup* group) {
    if (group_.get() == group) {
        return;
    }
    if (ToggleGroup* old = group_.get()) {
        old->leave(*this);
    }
    group_ = group;
    if (group != nullptr) {
        group->join(*this);
    }
}

void Toggle::setGraphic(Graphic* graphic) {
    graphic_ = graphic;
    apply(on_, false);
}

// The graphic is updated even when the value stays the same, which setGraphic relies on to bring a
// new graphic in line. The value is stored before the announcement, so listeners already read the
// new one.
void Toggle::apply(bool on, bool notify) {
    const bool changed = on != on_;
    on_ = on;
    if (Graphic* g = graphic_.get()) {
        g->setEnabled(on);
    }
    if (changed && notify) {
        wired.invoke(on);
        onValueChanged(on);
    }
}

void Toggle::setIsOn(bool on) {
    // The group calls apply itself, so returning here keeps the change from being made twice.
    if (ToggleGroup* g = group_.get()) {
        g->requestSet(*this, on);
        return;
    }
    apply(on, true);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    apply(on, false);
}

void Toggle::press() {
    if (!isInteractable()) {
        return;
    }
    if (ToggleGroup* g = group_.get()) {
        g->requestPress(*this);
        return;
    }
    apply(!on_, true);
}

void Toggle::onPointerClick(const PointerEventData&) {
    press();
}

// Members are left out, since they are the original's toggles; a copy begins empty.
ToggleGroup::ToggleGroup(const ToggleGroup& other)
    : engine::Cloneable<ToggleGroup>(other), allowSwitchOff_(other.allowSwitchOff_) {}

void ToggleGroup::join(Toggle& t) {
    std::erase_if(members_, [](const engine::Ref<Toggle>& r) { return !r; });
    if (std::none_of(members_.begin(), members_.end(),
                     [&](const engine::Ref<Toggle>& r) { return r.get() == &t; })) {
        // A toggle that joins while on takes over silently from the others. This runs before it is
        // added to the members, otherwise it would switch itself off too.
        if (t.isOn()) {
            for (Toggle* other : toggles()) {
                other->apply(false, false);
            }
        }
        members_.emplace_back(&t);
    }
}

void ToggleGroup::leave(Toggle& t) {
    std::erase_if(members_, [&](const engine::Ref<Toggle>& r) { return !r || r.get() == &t; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const auto& r : members_) {
        if (Toggle* t = r.get()) {
            out.push_back(t);
        }
    }
    return out;
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles()) {
        if (t->isOn()) {
            out.push_back(t);
        }
    }
    return out;
}

bool ToggleGroup::anyTogglesOn() const {
    return firstActiveToggle() != nullptr;
}

Toggle* ToggleGroup::firstActiveToggle() const {
    const auto on = activeToggles();
    return on.empty() ? nullptr : on.front();
}

namespace {

// Rebuilds the group's state in a ToggleSet, lets op compute the whole list of changes, then
// applies them in order. With toggles 0 on and 1 and 2 off, pressing 2 gives 0 off, then 2 on. The
// apply argument exists because Toggle::apply is private: the lambdas written inside ToggleGroup
// may call it, this free function may not.
template <class Op>
void run(const std::vector<Toggle*>& members, bool allowSwitchOff, Op op,
         void (*apply)(Toggle&, bool)) {
    ToggleSet set;
    set.setAllowSwitchOff(allowSwitchOff);
    for (Toggle* t : members) {
        set.add(false);
        if (t->isOn()) {
            set.set(set.size() - 1, true);
        }
    }
    // Refs, since a listener may destroy a toggle.
    std::vector<engine::Ref<Toggle>> refs(members.begin(), members.end());
    for (const ToggleChange& c : op(set)) {
        if (Toggle* t = refs[static_cast<std::size_t>(c.index)].get()) {
            apply(*t, c.on);
        }
    }
}

// Gives -1 for a toggle that is not a member; ToggleSet ignores that index, so such a request
// changes nothing.
int indexOf(const std::vector<Toggle*>& members, const Toggle& t) {
    const auto it = std::find(members.begin(), members.end(), &t);
    return it == members.end() ? -1 : static_cast<int>(it - members.begin());
}

}  // namespace

void ToggleGroup::requestSet(Toggle& t, bool on) {
    const auto members = toggles();
    const int index = indexOf(members, t);
    run(
        members, allowSwitchOff_, [&](ToggleSet& s) { return s.set(index, on); },
        [](Toggle& toggle, bool value) { toggle.apply(value, true); });
}

void ToggleGroup::requestPress(Toggle& t) {
    const auto members = toggles();
    const int index = indexOf(members, t);
    run(
        members, allowSwitchOff_, [&](ToggleSet& s) { return s.press(index); },
        [](Toggle& toggle, bool value) { toggle.apply(value, true); });
}

// Goes past allowSwitchOff_, which limits presses only.
void ToggleGroup::setAllTogglesOff() {
    run(
        toggles(), allowSwitchOff_, [](ToggleSet& s) { return s.allOff(); },
        [](Toggle& toggle, bool value) { toggle.apply(value, true); });
}

}  // namespace quorva::ui
