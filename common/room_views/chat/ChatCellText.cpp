/*
 * Builds the mark-up, time and name strings of a chat cell from one received line, keeping no
 * state between calls. The line builders pass received text through SafeText before adding their
 * own tags; escaping afterwards would break those tags. Each wrap encloses the result so far, so
 * the last one applied is outermost. The time zone offset is an argument of TimeText, which makes
 * its result depend on its inputs alone, and NameLine takes the finished time string.
 */
#include "common/room_views/chat/ChatCellText.h"

#include <cctype>
#include <ctime>

#include "common/rooms/RoomChatModel.h"
#include "platform/ui/RichText.h"

namespace quorva::common::chat_cell {
namespace {

constexpr std::string_view kSetOpen = "<sprite=\"emoticon-";
constexpr std::string_view kNameOpen = "\" name=\"emoticon-";

bool isDigit(char c) {
    // The cast matters for bytes above 127: a negative char passed to the character tests is
    // undefined behaviour.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool isHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Returns the first position at or after the start that holds no digit, at most the text's size,
// so callers can pass the result to substr without it throwing.
std::size_t digitsFrom(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    return at;
}

// Length of the picture tag at the start of text; 0 when there is none.
std::size_t spriteTagAt(std::string_view text) {
    if (text.substr(0, kSetOpen.size()) != kSetOpen) {
        return 0;
    }
    const std::size_t a = kSetOpen.size();
    const std::size_t aEnd = digitsFrom(text, a);
    if (text.substr(aEnd, kNameOpen.size()) != kNameOpen) {
        return 0;
    }
    const std::size_t n = aEnd + kNameOpen.size();
    const std::size_t nEnd = digitsFrom(text, n);
    // The set number must be the same in both places: set 3 with name 3_12 goes on, set 3 with
    // name 4_12 is refused. The size test comes before the index, since the text may end right
    // after the digits.
    if (text.substr(n, nEnd - n) != text.substr(a, aEnd - a) || nEnd >= text.size() ||
        text[nEnd] != '_') {
        return 0;
    }
    const std::size_t bEnd = digitsFrom(text, nEnd + 1);
    if (text.substr(bEnd, 2) != "\">") {
        return 0;
    }
    return bEnd + 2;
}

std::string wrap(std::string_view open, const std::string& text, std::string_view close) {
    return std::string(open) + text + std::string(close);
}

std::string colored(const std::string& color, const std::string& text) {
    return "<color=#" + color + ">" + text + "</color>";
}

}  // namespace

std::string SafeText(std::string_view text) {
    std::string out;
    std::size_t plain = 0;
    std::size_t at = 0;
    // Here plain marks where the text not yet copied begins. For "hi", a tag of 40 characters and
    // "yo", the walk stops at 2, escapes "hi", copies the tag as it is, sets plain to 42 and
    // escapes "yo" after the loop.
    while (at < text.size()) {
        const std::size_t tag = text[at] == '<' ? spriteTagAt(text.substr(at)) : 0;
        if (tag == 0) {
            // An opening bracket that starts no picture tag stays in the plain run and is escaped
            // with it.
            ++at;
            continue;
        }
        out += ui::escapeRichText(text.substr(plain, at - plain));
        out += text.substr(at, tag);
        at += tag;
        plain = at;
    }
    out += ui::escapeRichText(text.substr(plain));
    return out;
}

std::optional<std::string> ValidColor(const protocol::ChatItem& item) {
    const std::string code = item.ColorCode.value_or("");
    if (code.size() != 6 && code.size() != 8) {
        return std::nullopt;
    }
    for (const char c : code) {
        // The code is put into the colour tag unescaped, so one other character refuses it whole.
        if (!isHex(c)) {
            return std::nullopt;
        }
    }
    return code;
}

std::string TextLineMarkup(const protocol::ChatItem& item) {
    std::string text = SafeText(item.Text.value_or(""));
    if (item.IsItalic) {
        text = wrap("<i>", text, "</i>");
    }
    if (item.IsBold) {
        text = wrap("<b>", text, "</b>");
    }
    if (const auto color = ValidColor(item)) {
        text = colored(*color, text);
    }
    return text;
}

std::string SystemLineMarkup(const protocol::ChatItem& item) {
    const std::string raw = item.Text.value_or("");
    // The exemption needs an exact match with the help line; a text that differs by one character
    // is escaped like the rest.
    std::string text = raw == RoomChatModel::HELP_LINE ? raw : SafeText(raw);
    text = colored(ValidColor(item).value_or(std::string(kSystemGrey)), text);
    if (item.IsItalic) {
        text = wrap("<i>", text, "</i>");
    }
    if (item.IsBold) {
        text = wrap("<b>", text, "</b>");
    }
    return text;
}

std::string TimeText(const std::optional<json::DateTime>& at, std::chrono::minutes offset) {
    if (!at) {
        return {};
    }
    const auto local = at->utc() + offset;
    // Flooring to the day leaves a time of day that is never negative, even before 1970. At 23:30
    // UTC with an offset of 60 minutes, local time is 0:30 on the next day, giving "12:30 AM".
    const auto day = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::minutes>(local - day)};
    const int hour = static_cast<int>(clock.hours().count());
    const int minute = static_cast<int>(clock.minutes().count());
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    const std::string mm = (minute < 10 ? "0" : "") + std::to_string(minute);
    return std::to_string(twelve) + ":" + mm + (hour < 12 ? " AM" : " PM");
}

std::chrono::minutes LocalOffset(const std::optional<json::DateTime>& at) {
    if (!at) {
        return std::chrono::minutes{0};
    }
    // The offset is looked up for the line's own instant, so a line from before a daylight-saving
    // change keeps the clock time it had then.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(at->utc());
    const std::time_t instant = static_cast<std::time_t>(seconds.time_since_epoch().count());
    std::tm local{};
    if (localtime_r(&instant, &local) == nullptr) {
        return std::chrono::minutes{0};
    }
    // The field is in seconds: 19800 becomes 330 minutes.
    return std::chrono::minutes{local.tm_gmtoff / 60};
}

std::string NameLine(const protocol::ChatItem& item, bool isMine, const std::string& time) {
    if (isMine) {
        return time;
    }
    const std::string name =
        item.SenderUserItem ? item.SenderUserItem->UserName.value_or("") : std::string();
    // Without a sender or user name the line still starts with the comma, as in ", 1:05 PM".
    return ui::escapeRichText(name) + ", " + time;
}

}  // namespace quorva::common::chat_cell
