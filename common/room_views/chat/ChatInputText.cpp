/*
 * Text and number helpers for the chat input; only SpamGap keeps state between calls. The text
 * functions scan a view from left to right and return a new string, so the caller's text is never
 * changed. ReplaceStar finds tags with the help of digitsFrom and has EmoticonSprite write their
 * mark-up, copying the rest one character at a time.
 */
#include "common/room_views/chat/ChatInputText.h"

#include <algorithm>
#include <cctype>

namespace quorva::common::chat_input {
namespace {

constexpr std::string_view kTagOpen = "<emoticon-";
constexpr std::ptrdiff_t kAppendLimit = 102;

// The cast is needed because a plain char may be negative for non-ASCII bytes, which std::isdigit
// does not accept.
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::size_t digitsFrom(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    return end;
}

}  // namespace

std::string StripStart(std::string_view text) {
    std::size_t at = 0;
    for (;;) {
        if (at < text.size() && text[at] == '\n') {
            while (at < text.size() && text[at] == '\n') {
                ++at;
            }
        } else if (at < text.size() && text[at] == ' ') {
            ++at;
        } else if (at < text.size() && text[at] == '\t') {
            while (at < text.size() && text[at] == '\t') {
                ++at;
            }
        } else {
            break;
        }
    }
    return std::string(text.substr(at));
}

std::string LimitSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t run = 0;
    for (const char c : text) {
        run = c == ' ' ? run + 1 : 0;
        if (run <= 3) {
            out += c;
        }
    }
    return out;
}

std::string EmoticonSprite(std::string_view digitsA, std::string_view digitsB) {
    const std::string set = "emoticon-" + std::string(digitsA);
    return "<sprite=\"" + set + "\" name=\"" + set + "_" + std::string(digitsB) + "\">";
}

std::string ReplaceStar(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        if (text.substr(at, kTagOpen.size()) == kTagOpen) {
            const std::size_t a = at + kTagOpen.size();
            const std::size_t aEnd = digitsFrom(text, a);
            // For the tag emoticon-3_12 in its brackets at offset 0, a is 10, aEnd 11 and bEnd 14,
            // so the scan resumes at 15. A tag that breaks off or holds another character falls
            // through, and its opening bracket is copied as plain text.
            if (aEnd < text.size() && text[aEnd] == '_') {
                const std::size_t bEnd = digitsFrom(text, aEnd + 1);
                if (bEnd < text.size() && text[bEnd] == '>') {
                    out += EmoticonSprite(text.substr(a, aEnd - a),
                                          text.substr(aEnd + 1, bEnd - aEnd - 1));
                    at = bEnd + 1;
                    continue;
                }
            }
        }
        out += text[at];
        ++at;
    }
    return out;
}

bool CanAppendEmoticon(std::size_t fieldLength, std::size_t nameLength) {
    // Signed, because a name longer than 102 would wrap round in unsigned arithmetic and let
    // everything pass. With a name of 5, a field of 96 passes and one of 97 does not.
    return static_cast<std::ptrdiff_t>(fieldLength) <
           kAppendLimit - static_cast<std::ptrdiff_t>(nameLength);
}

std::vector<std::string> StickerKeys(std::int32_t count) {
    std::vector<std::string> keys;
    for (std::int32_t i = 0; i < count; ++i) {
        std::string key = std::to_string(i);
        keys.push_back(key.size() < 2 ? "0" + key : key);
    }
    return keys;
}

std::int32_t StickerRows(std::size_t keys, std::int32_t perRow) {
    if (perRow <= 0) {
        return 0;
    }
    const auto per = static_cast<std::size_t>(perRow);
    // Rounds up so that a part-filled last row counts: 7 keys at 3 per row give 9 / 3 = 3.
    return static_cast<std::int32_t>((keys + per - 1) / per);
}

bool SpamGap::Check(double now) {
    const double elapsed = now - last_;
    // Stored before the verdict, so refused attempts push the gap on: after one at 0.0, tries at
    // 0.6 and 1.2 both fail.
    last_ = now;
    return elapsed > kGapSeconds;
}

}  // namespace quorva::common::chat_input
