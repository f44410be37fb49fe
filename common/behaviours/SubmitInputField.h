#pragma once

#include <memory>

#include "platform/ui/InputField.h"
#include "platform/ui/Signal.h"

namespace quorva::common {

// An input field that tells, once per opening of its keyboard, how the
// keyboard was closed: done, or cancelled (cancel key or focus lost).
class SubmitInputField : public ui::InputField {
  public:
    using KeyboardDoneEvent = ui::Signal<>;
    using KeyboardCancelEvent = ui::Signal<>;

    SubmitInputField() = default;
    // Listeners are not copied.
    SubmitInputField(const SubmitInputField& other) : ui::InputField(other) {}

    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<SubmitInputField>(*this);
    }

    // These take the place of the plain field's keyboard events.
    KeyboardDoneEvent& onKeyboardDone() { return m_keyboardDone; }
    KeyboardCancelEvent& onKeyboardCancel() { return m_keyboardCancel; }

    void onSelect() override;
    void onUpdate() override;

  private:
    KeyboardDoneEvent m_keyboardDone;
    KeyboardCancelEvent m_keyboardCancel;
    bool keyboardHeld_ = false;
};

}  // namespace quorva::common
