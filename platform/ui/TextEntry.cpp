/*
 * Keeps the text of an input field within its content type and character limit. New text and a
 * changed limit go through filtered and then assign, which stores the result and raises
 * valueChanged only on a real change; backspace needs only assign. Typing and keys act only while
 * focused. Each key that ends the edit sets the keyboard status before it calls blur, which raises
 * endEdit.
 */
#include "platform/ui/TextEntry.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quorva::ui {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts code points:
// 'é' is C3 A9, one lead byte and one continuation.
bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Whether `c` may follow `before` under a content type. Bytes of multi-byte code points count
// as letters for the types that accept letters beyond ASCII.
using Rule = bool (*)(char c, std::string_view before);

bool anything(char c, std::string_view) {
    return c != '\0';
}
bool integer(char c, std::string_view before) {
    return isDigit(c) || (c == '-' && before.empty());
}
// Allows one point: '1.2.3' is kept as '1.23'.
bool decimal(char c, std::string_view before) {
    return integer(c, before) || (c == '.' && before.find('.') == std::string_view::npos);
}
bool alphanumeric(char c, std::string_view) {
    return isDigit(c) || isAsciiLetter(c);
}
bool name(char c, std::string_view) {
    return isAsciiLetter(c) || c == ' ' || c == '\'' || (static_cast<unsigned char>(c) & 0x80);
}
bool email(char c, std::string_view) {
    static constexpr std::string_view kExtra = "!#$%&'*+-/=?^_`{|}~.@";
    return isDigit(c) || isAsciiLetter(c) || kExtra.find(c) != std::string_view::npos;
}
bool digits(char c, std::string_view) {
    return isDigit(c);
}

// Indexed by ContentType, so the order must match the enum.
constexpr std::array<Rule, 8> kRules{anything, integer, decimal,  alphanumeric,
                                     name,     email,   anything, digits};

std::size_t codePoints(std::string_view s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return !isContinuation(c); }));
}

}  // namespace

// Returns before followed by the accepted part of in; before is taken as it is and only counts
// towards the limit.
std::string TextEntry::filtered(std::string_view in, std::string_view before, bool* cut) const {
    const Rule rule = kRules[static_cast<std::size_t>(type_)];
    std::string out(before);
    std::size_t count = codePoints(before);
    bool keeping = false;  // whether the current code point was kept
    for (const char c : in) {
        // Continuation bytes share the fate of their lead byte, so a code point is never split and
        // counts once.
        if (isContinuation(c)) {
            if (keeping) {
                out += c;
            }
            continue;
        }
        keeping = false;
        if (c == '\n' && !multiLine_) {
            continue;
        }
        // Tested ahead of the rule, so at the limit even a character the rule would refuse sets
        // cut. With limit 3 and 'ab' before, 'cd' gives 'abc' and sets cut.
        if (limit_ > 0 && count >= static_cast<std::size_t>(limit_)) {
            if (cut != nullptr) {
                *cut = true;
            }
            break;
        }
        // A newline that gets here belongs to a multi-line field and is accepted whatever the
        // content type.
        if (c == '\n' || rule(c, out)) {
            out += c;
            ++count;
            keeping = true;
        }
    }
    return out;
}

std::string TextEntry::shownText() const {
    if (type_ == ContentType::Password || type_ == ContentType::Pin) {
        return std::string(codePoints(text_), '*');
    }
    return text_;
}

void TextEntry::assign(std::string next, bool notify) {
    if (next == text_) {
        return;
    }
    text_ = std::move(next);
    if (notify) {
        valueChanged(text_);
    }
}

void TextEntry::setText(std::string_view text) {
    assign(filtered(text, {}), true);
}

void TextEntry::setTextWithoutNotify(std::string_view text) {
    assign(filtered(text, {}), false);
}

void TextEntry::setCharacterLimit(int limit) {
    limit_ = std::max(0, limit);
    // A lower limit shortens the current text at once.
    assign(filtered(text_, {}), true);
}

void TextEntry::focus() {
    focused_ = true;
    keyboard_ = KeyboardStatus::Visible;
}

void TextEntry::blur() {
    if (!focused_) {
        return;
    }
    // Cleared before endEdit is raised, so a handler that calls blur again does nothing.
    focused_ = false;
    // Done or Canceled, set by the key handlers, is kept.
    if (keyboard_ == KeyboardStatus::Visible) {
        keyboard_ = KeyboardStatus::LostFocus;
    }
    endEdit(text_);
}

bool TextEntry::full() const {
    return limit_ > 0 && codePoints(text_) >= static_cast<std::size_t>(limit_);
}

void TextEntry::type(std::string_view typed) {
    if (!focused_) {
        return;
    }
    bool cut = false;
    assign(filtered(typed, text_, &cut), true);
    if (cut) {
        // Raised after valueChanged, when the text is already final.
        limitReached();
    }
}

void TextEntry::backspace() {
    if (!focused_ || text_.empty()) {
        return;
    }
    std::string next = text_;
    // Removes one whole code point, first its continuation bytes and then the lead byte.
    while (!next.empty() && isContinuation(next.back())) {
        next.pop_back();
    }
    if (!next.empty()) {
        next.pop_back();
    }
    assign(std::move(next), true);
}

void TextEntry::pressReturn() {
    if (!focused_) {
        return;
    }
    if (multiLine_) {
        type("\n");
        return;
    }
    submit(text_);
    keyboard_ = KeyboardStatus::Done;
    blur();
}

void TextEntry::keyboardDone() {
    if (!focused_) {
        return;
    }
    keyboard_ = KeyboardStatus::Done;
    keyboardDoneEvent();
    blur();
}

// The typed text is not rolled back; endEdit receives it as it stands.
void TextEntry::keyboardCancel() {
    if (!focused_) {
        return;
    }
    keyboard_ = KeyboardStatus::Canceled;
    keyboardCancelEvent();
    blur();
}

}  // namespace quorva::ui
