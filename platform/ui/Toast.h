#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace quorva::ui {

class CanvasGroup;
class RectTransform;
class Text;

// Short messages shown one after another: each is shown at full opacity for `duration` seconds,
// then fades out over `fade` seconds; the background is as high as the text plus `padding`.
// While nothing is queued the toast's element is hidden. Message texts are mark-up: escape
// untrusted parts.
class Toast final : public engine::Component {
  public:
    Toast() = default;
    Toast(const Toast& other);
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<Toast>(*this);
    }

    float duration = 2;
    float fade = 0.5F;
    float padding = 20;

    void setText(Text* text) { text_ = text; }
    void setBackground(RectTransform* background) { background_ = background; }
    void setGroup(CanvasGroup* group) { group_ = group; }

    void show(std::string message);
    bool showing() const { return showing_; }
    const std::string& current() const { return current_; }
    std::size_t queued() const { return queue_.size(); }

    void onUpdate() override;
    void remapReferences(const engine::CloneMap& map) override;

  private:
    void next();
    Text* text() const;
    CanvasGroup* group() const;

    engine::Ref<Text> text_;
    engine::Ref<RectTransform> background_;
    engine::Ref<CanvasGroup> group_;
    std::deque<std::string> queue_;
    std::string current_;
    bool showing_ = false;
    double elapsed_ = 0;
};

}  // namespace quorva::ui
