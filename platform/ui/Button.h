#pragma once

#include <memory>

#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"
#include "platform/ui/WiredCalls.h"

namespace quorva::ui {

class Image;

// A clickable control. A click runs the template's wired methods, then the listeners.
class Button final : public Selectable, public PointerClickHandler {
  public:
    Button() = default;
    Button(const Button& other);  // listeners are not copied
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<Button>(*this);
    }

    Signal<> onClick;
    WiredCalls wired;

    // The image the button tints and swaps (by default its own).
    Image* targetImage() const;
    void setTargetImage(Image* image) { target_ = image; }

    // A click by the player, refused when not interactable.
    void press();
    void onPointerClick(const PointerEventData& e) override;
    void remapReferences(const engine::CloneMap& map) override;

  private:
    engine::Ref<Image> target_;
};

}  // namespace quorva::ui
