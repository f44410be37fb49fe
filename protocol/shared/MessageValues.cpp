/*
 * Reads received parameters as text and parses the sub-code out of that text.
 */
#include "protocol/shared/MessageValues.h"

#include "platform/net/Value.h"

#include <charconv>

namespace quorva::protocol {

std::optional<std::string> readText(const net::ParameterTable& parameters, std::uint8_t key) {
    return parameters.text(key);
}

// Dereferences the message's table without a check, so Parameters() must not hold a null pointer.
std::optional<std::string> readText(const IMessage& message, ParameterKey key) {
    return readText(*message.Parameters(), static_cast<std::uint8_t>(key));
}

std::optional<std::int32_t> readSubCode(const net::ParameterTable& parameters) {
    const auto text = parameters.text(static_cast<std::uint8_t>(ParameterKey::ServerType));
    if (!text || text->empty()) {
        return std::nullopt;
    }
    const char* first = text->data();
    const char* last = first + text->size();
    // from_chars takes no leading plus, so it is skipped: "+12" gives 12. "+-5" and a lone "+"
    // keep theirs and fail to parse.
    if (*first == '+' && last - first > 1 && first[1] != '-') {
        ++first;
    }
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    // The whole text must be used up, so "12a" gives none instead of 12.
    if (ec != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}

}  // namespace quorva::protocol
