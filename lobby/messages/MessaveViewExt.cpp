/*
 * Cuts the text between two markers out of a message. When a left marker has no right one on its
 * line, the search goes on from the next left marker.
 */
#include "lobby/messages/MessaveViewExt.h"

namespace quorva::lobby {

std::string MessaveViewExt::Between(std::string_view source, std::string_view left,
                                    std::string_view right) {
    for (std::size_t at = source.find(left); at != std::string_view::npos;
         at = source.find(left, at + 1)) {
        const std::size_t start = at + left.size();
        std::size_t lineEnd = source.find('\n', start);
        if (lineEnd == std::string_view::npos) {
            lineEnd = source.size();
        }
        // Also keeps the unsigned subtraction below from wrapping.
        if (lineEnd - start < right.size()) {
            continue;
        }
        // Starts at the last position where `right` still fits in the line: with markers [ and ],
        // "[a]b]" gives "a]b".
        const std::size_t close = source.rfind(right, lineEnd - right.size());
        if (close != std::string_view::npos && close >= start) {
            return std::string(source.substr(start, close - start));
        }
    }
    return {};
}

}  // namespace quorva::lobby
