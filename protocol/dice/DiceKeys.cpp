/*
 * Reads integers and texts from a message's parameter table and puts texts into requests. A failed
 * read returns nullopt and, when the caller passed an error string, says which parameter failed
 * and why.
 */
#include "protocol/dice/DiceKeys.h"

#include <charconv>

namespace quorva::protocol::dice {
namespace detail {
namespace {

bool fail(std::string* error, std::uint8_t key, std::string_view reason) {
    if (error) {
        *error = "parameter " + std::to_string(key) + " " + std::string(reason);
    }
    return false;
}

}  // namespace

std::optional<std::int64_t> readInt64(const net::ParameterTable& parameters, std::uint8_t key,
                                      std::int64_t min, std::int64_t max, std::string* error) {
    const net::Value* value = parameters.find(key);
    if (!value || value->isNull()) {
        fail(error, key, "is absent");
        return std::nullopt;
    }
    std::optional<std::int64_t> number = value->asInt64();
    // Text is tried only when the value itself gives no integer.
    if (!number && value->isText()) {
        const std::string& text = *value->get<std::string>();
        std::int64_t parsed = 0;
        const char* first = text.data();
        const char* last = first + text.size();
        // from_chars accepts a minus but no plus, so one leading plus is skipped: "+5" reads as 5.
        // In "+-5" and a lone "+" it stays and makes the parse fail.
        if (first != last && *first == '+' && last - first > 1 && first[1] != '-') {
            ++first;
        }
        const auto [end, ec] = std::from_chars(first, last, parsed);
        // The whole text must be used up, so "12a" is not an integer.
        if (ec == std::errc() && end == last && first != last) {
            number = parsed;
        } else if (ec == std::errc::result_out_of_range) {
            fail(error, key, "is out of range: " + text);
            return std::nullopt;
        }
    }
    if (!number) {
        fail(error, key, "is not an integer");
        return std::nullopt;
    }
    // Checked for numbers and texts alike, so 300 under a max of 255 is refused, not cut down.
    if (*number < min || *number > max) {
        fail(error, key, std::to_string(*number) + " is out of range");
        return std::nullopt;
    }
    return number;
}

}  // namespace detail

std::optional<std::string> read(const net::ParameterTable& parameters, TextKey key,
                                std::string* error) {
    auto text = readText(parameters, key.code);
    if (!text && error) {
        *error = "parameter " + std::to_string(key.code) + " is absent";
    }
    return text;
}

void put(RequestBuilder& request, TextKey key, std::string value) {
    request.put(key.code, net::Value(std::move(value)));
}

}  // namespace quorva::protocol::dice
