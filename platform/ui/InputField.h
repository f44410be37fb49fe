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
// off, masked for passwords), the placeholder while it is empty.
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
    void onUpdate() override;
    void onPointerClick(const PointerEventData& e) override;
    void onSelect() override;
    void onDeselect() override;
    void remapReferences(const engine::CloneMap& map) override;

  private:
    void listen();
    void show();

    TextEntry entry_;
    engine::Ref<Text> text_;
    engine::Ref<engine::GameObject> placeholder_;
    bool hideMobileInput_ = false;
    float blink_ = 0;
};

}  // namespace quorva::ui
