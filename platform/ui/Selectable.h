#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace quorva::ui {

enum class NavigationMode { None, Automatic, Explicit };

// A control that can be selected and navigated to. It reacts only while interactable, enabled,
// active and not inside a canvas group that is not interactable.
class Selectable : public engine::Component {
  public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool isInteractable() const;

    NavigationMode navigation() const { return navigation_; }
    void setNavigation(NavigationMode mode) { navigation_ = mode; }
    void setSelectOnDown(Selectable* next) { selectOnDown_ = next; }
    void setSelectOnUp(Selectable* next) { selectOnUp_ = next; }
    // The control below this one in the navigation order: the explicit one, or with automatic
    // navigation the nearest interactable control whose centre lies lower on screen.
    Selectable* findSelectableOnDown() const;
    Selectable* findSelectableOnUp() const;

    // Called by the event system when the selection moves to or away from this control.
    virtual void onSelect() {}
    virtual void onDeselect() {}

    void remapReferences(const engine::CloneMap& map) override;

  protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

  private:
    Selectable* findVertical(float direction) const;

    bool interactable_ = true;
    NavigationMode navigation_ = NavigationMode::Automatic;
    engine::Ref<Selectable> selectOnDown_;
    engine::Ref<Selectable> selectOnUp_;
};

}  // namespace quorva::ui
