#pragma once

#include <memory>

#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"
#include "platform/ui/WiredCalls.h"

namespace quorva::ui {

class Graphic;
class ToggleGroup;

// An on/off control. A change of the value, by the player or by code, is announced (wired
// methods, then listeners); setting the value it already has announces nothing. In a group, see
// ToggleGroup for the order of announcements.
class Toggle final : public Selectable, public PointerClickHandler {
  public:
    Toggle() = default;
    Toggle(const Toggle& other);
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<Toggle>(*this);
    }

    Signal<bool> onValueChanged;
    WiredCalls wired;

    bool isOn() const { return on_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);
    // Shown while on (the check mark).
    void setGraphic(Graphic* graphic);

    // A tap by the player.
    void press();
    void onPointerClick(const PointerEventData& e) override;
    void remapReferences(const engine::CloneMap& map) override;
    void onCreate() override;
    void onDestroy() override;

  private:
    friend class ToggleGroup;
    void apply(bool on, bool notify);

    bool on_ = false;
    engine::Ref<ToggleGroup> group_;
    engine::Ref<Graphic> graphic_;
};

}  // namespace quorva::ui
