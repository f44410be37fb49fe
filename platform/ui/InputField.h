#pragma once

#include <memory>
#include <string>

#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TextEntry.h"
#include "platform/ui/WiredCalls.h"

namespace quorva::ui {

class Text;

// A text entry control. A click selects it and takes the caret; typed text and keys reach it
// through the event system while it is selected. The text shows in its text component (mark-up
// off, masked for passwords), the placeholder while it is empty. While focused it shows the end
// of the text that fits, so the caret stays in view; typing past the character limit shakes
// the text briefly.
class InputField : public Selectable, public PointerClickHandler {
  public:
    InputField();
    InputField(const InputField& other);
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<InputField>(*this);
    }

    TextEntry& entry() { return entry_; }
    const TextEntry& entry() const { return entry_; }
    const std::string& text() const { return entry_.text(); }
    void setText(std::string_view t) { entry_.setText(t); }
    bool isFocused() const { return entry_.focused(); }

    Signal<const std::string&>& onValueChanged() { return entry_.valueChanged; }
    Signal<const std::string&>& onEndEdit() { return entry_.endEdit; }
    Signal<const std::string&>& onSubmit() { return entry_.submit; }
    Signal<>& onKeyboardDone() { return entry_.keyboardDoneEvent; }
    Signal<>& onKeyboardCancel() { return entry_.keyboardCancelEvent; }
    WiredCalls wiredValueChanged;
    WiredCalls wiredEndEdit;
    WiredCalls wiredSubmit;

    Text* textComponent() const { return text_.get(); }
    void setTextComponent(Text* t);
    void setPlaceholder(engine::GameObject* p);
    // The phone's extra input line above the keyboard.
    bool hideMobileInput() const { return hideMobileInput_; }
    void setHideMobileInput(bool on) { hideMobileInput_ = on; }

    // Selects the field through the event system and takes the caret.
    void activate();
    // Whether the blinking caret shows now: while focused, on for the first half of each blink
    // period, the period starting again on focus and on every change of the text.
    bool caretVisible() const;
    static constexpr float kBlinkPeriod = 1.0F;
    // The text as shown now: all of it, or while focused the end that fits.
    const std::string& shownText() const { return shown_; }
    // Whether the text is shaking after typing past the limit, and its offset now.
    bool shaking() const { return shake_ > 0; }
    float shakeOffset() const;
    static constexpr float kShakeSeconds = 0.3F;
    void onUpdate() override;
    void onPointerClick(const PointerEventData& e) override;
    void onSelect() override;
    void onDeselect() override;
    void remapReferences(const engine::CloneMap& map) override;

  private:
    void listen();
    void show();
    // The text for the text component: the end that fits its rectangle while focused.
    std::string fitting() const;
    void shakeStep(float dt);

    TextEntry entry_;
    engine::Ref<Text> text_;
    engine::Ref<engine::GameObject> placeholder_;
    bool hideMobileInput_ = false;
    float blink_ = 0;
    std::string shown_;
    Vec2 shownBox_{};
    float shake_ = 0;
    Vec2 shakeHome_{};
};

}  // namespace quorva::ui
