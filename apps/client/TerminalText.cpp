/*
 * Walks the text one UTF-8 sequence at a time, copying whole sequences and replacing the rest,
 * until the text ends or the cap is reached.
 */
#include "apps/client/TerminalText.h"

namespace quorva::client {
namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xc0) == 0x80;
}

// Bytes of the UTF-8 sequence a lead byte opens; 0 for a byte that opens none.
std::size_t sequenceLength(unsigned char c) {
    if (c < 0x80) {
        return 1;
    }
    // 0xc0 and 0xc1 could open only overlong forms, so they count as stray bytes.
    if (c >= 0xc2 && c <= 0xdf) {
        return 2;
    }
    if (c >= 0xe0 && c <= 0xef) {
        return 3;
    }
    if (c >= 0xf0 && c <= 0xf4) {
        return 4;
    }
    return 0;
}

}  // namespace

std::string TerminalText(std::string_view text, std::size_t cap) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size() && out.size() < cap) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t n = sequenceLength(c);
        for (std::size_t k = 1; n != 0 && k < n; ++k) {
            if (i + k >= text.size() || !isContinuation(static_cast<unsigned char>(text[i + k]))) {
                n = 0;
            }
        }
        const bool control =
            c < 0x20 || c == 0x7f ||
            (n == 2 && c == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0);
        if (n == 0 || control) {
            // Stray bytes and controls: C0, DEL, C1 (0xC2 0x80..0x9F).
            out += '?';
            // A broken sequence gives up its first byte alone and the next byte is judged afresh;
            // a C1 control goes whole, so 0xC2 0x85 becomes one '?'.
            i += n == 0 ? 1 : n;
            continue;
        }
        if (out.size() + n > cap) {
            break;
        }
        out.append(text.substr(i, n));
        i += n;
    }
    if (i < text.size()) {
        // The mark comes on top of the cap: at 400 the result can have 403 bytes.
        out += "...";
    }
    return out;
}

}  // namespace quorva::client
