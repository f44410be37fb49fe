#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Signal.h"

namespace quorva::ui {

enum class ContentType {
    Standard,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
};

enum class KeyboardStatus { Hidden, Visible, Done, Canceled, LostFocus };

// The editing state of an input field: text kept within the character limit (counted in code
// points) and the content type; focus; the on-screen keyboard's status.
class TextEntry {
  public:
    const std::string& text() const { return text_; }
    // What the field shows: the text, masked for passwords and pins.
    std::string shownText() const;
    // Sets the text (filtered and cut to the limit); raises `valueChanged` when it changed.
    void setText(std::string_view text);
    void setTextWithoutNotify(std::string_view text);

    int characterLimit() const { return limit_; }
    void setCharacterLimit(int limit);  // 0: none
    // The text holds as many code points as the limit allows.
    bool full() const;
    ContentType contentType() const { return type_; }
    void setContentType(ContentType type) { type_ = type; }
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool on) { multiLine_ = on; }

    bool focused() const { return focused_; }
    KeyboardStatus keyboardStatus() const { return keyboard_; }
    // Takes the caret and opens the on-screen keyboard.
    void focus();
    // Leaves editing; raises `endEdit` when the field was focused.
    void blur();

    // Typed input at the end of the text; characters the content type refuses are dropped.
    void type(std::string_view typed);
    void backspace();
    // The Return key: a new line in a multi-line field, else submit and end of editing.
    void pressReturn();
    // The on-screen keyboard's done and cancel keys.
    void keyboardDone();
    void keyboardCancel();

    Signal<const std::string&> valueChanged;
    Signal<const std::string&> endEdit;
    Signal<const std::string&> submit;
    Signal<> keyboardDoneEvent;
    Signal<> keyboardCancelEvent;
    // Typed input was cut short by the character limit.
    Signal<> limitReached;

  private:
    std::string filtered(std::string_view in, std::string_view before, bool* cut = nullptr) const;
    void assign(std::string next, bool notify);

    std::string text_;
    int limit_ = 0;
    ContentType type_ = ContentType::Standard;
    bool multiLine_ = false;
    bool focused_ = false;
    KeyboardStatus keyboard_ = KeyboardStatus::Hidden;
};

}  // namespace quorva::ui
