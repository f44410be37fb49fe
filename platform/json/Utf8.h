#pragma once

#include <cstddef>

namespace quorva::json::utf8 {

// Length of the well-formed UTF-8 sequence that starts at p (before end), or
// 0 when it is ill-formed: over-long forms, surrogates, values past U+10FFFF,
// stray continuation bytes and truncated sequences are all refused.
inline std::size_t sequenceLength(const char* p, const char* end) {
    const auto b = [p](std::size_t k) { return static_cast<unsigned char>(p[k]); };
    const unsigned char c = b(0);
    std::size_t len = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (c < 0x80) {
        return 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0) {
            low = 0xA0;
        } else if (c == 0xED) {
            high = 0x9F;
        }
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) {
            low = 0x90;
        } else if (c == 0xF4) {
            high = 0x8F;
        }
    } else {
        return 0;
    }
    if (static_cast<std::size_t>(end - p) < len || b(1) < low || b(1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < len; ++k) {
        if (b(k) < 0x80 || b(k) > 0xBF) {
            return 0;
        }
    }
    return len;
}

}  // namespace quorva::json::utf8
