/*
 * Turns the keyboard status polled each frame into one signal per closing, using a flag set on
 * selection or while the keyboard is visible.
 */
#include "common/behaviours/SubmitInputField.h"

namespace quorva::common {

void SubmitInputField::onSelect() {
    ui::InputField::onSelect();
    keyboardHeld_ = true;
}

void SubmitInputField::onUpdate() {
    const ui::KeyboardStatus status = entry().keyboardStatus();
    if (status == ui::KeyboardStatus::Visible) {
        keyboardHeld_ = true;
        return;
    }
    if (!keyboardHeld_) {
        return;
    }
    // Cleared before signalling, so later frames with the same status stay silent.
    keyboardHeld_ = false;
    if (status == ui::KeyboardStatus::Canceled || status == ui::KeyboardStatus::LostFocus) {
        m_keyboardCancel();
    } else if (status == ui::KeyboardStatus::Done) {
        m_keyboardDone();
    }
}

}  // namespace quorva::common
