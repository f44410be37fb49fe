#pragma once

#include <array>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Theme.h"

namespace quorva::ui {

class Image;
class Text;

// Gives a control a theme widget style: its background sprite and tint, its label's step of the
// type scale and colour, switched as the control on the element is hovered, pressed, focused or
// made not interactable. It changes its graphic and label only when the state changes.
class WidgetLook final : public engine::Cloneable<WidgetLook> {
  public:
    // The style with its sprites already looked up, one per state (null keeps the image's).
    void setStyle(const WidgetStyle& style, std::array<SpritePtr, kVisualStates> sprites,
                  std::optional<TextLook> text);
    void setGraphic(Image* image) { graphic_ = image; }
    void setLabel(Text* label) { label_ = label; }
    Image* graphic() const;
    Text* label() const { return label_.get(); }

    // The state the control is in now.
    VisualState state() const;
    // Shows the current state's look when it differs from the one shown.
    void refresh();
    void onEnable() override { refresh(); }
    void onLateUpdate() override { refresh(); }
    void remapReferences(const engine::CloneMap& map) override;

  private:
    void show(VisualState s);

    WidgetStyle style_;
    std::array<SpritePtr, kVisualStates> sprites_;
    std::optional<TextLook> text_;
    engine::Ref<Image> graphic_;
    engine::Ref<Text> label_;
    std::optional<VisualState> shown_;
};

}  // namespace quorva::ui
