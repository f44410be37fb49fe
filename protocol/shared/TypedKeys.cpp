/*
 * Reads typed values out of a parameter table and puts typed values into a request. The readers
 * first go through present(), then check the kind and the range, and on failure return none with a
 * reason in the caller's error text. Integers of different widths meet in readInteger, which works
 * in 64 bits and applies the limits of the type asked for.
 */
#include "protocol/shared/TypedKeys.h"

#include <charconv>
#include <cmath>

#include "platform/net/Value.h"

namespace quorva::protocol {
namespace {

// A null error pointer means the caller wants no reason, so nothing is written.
void fail(std::string* error, std::uint8_t key, std::string_view why) {
    if (error) {
        *error = "parameter " + std::to_string(key) + " " + std::string(why);
    }
}

// The value under `key`; null counts as absent.
const net::Value* present(const net::ParameterTable& parameters, std::uint8_t key,
                          std::string* error) {
    const net::Value* value = parameters.find(key);
    if (value == nullptr || value->isNull()) {
        fail(error, key, "is absent");
        return nullptr;
    }
    return value;
}

// A decimal text as a 64-bit integer; a leading '+' is allowed.
std::optional<std::int64_t> parseDecimal(const std::string& text, std::uint8_t key,
                                         bool& outOfRange, std::string* error) {
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars refuses a leading plus, so it is skipped. "+2500" gives 2500, while "+-5" keeps
    // its plus and is refused.
    if (first != last && *first == '+' && last - first > 1 && first[1] != '-') {
        ++first;
    }
    std::int64_t parsed = 0;
    const auto [end, ec] = std::from_chars(first, last, parsed);
    if (ec == std::errc() && end == last && first != last) {
        return parsed;
    }
    // This failure is flagged apart from a malformed text. "9223372036854775808", one above the
    // 64-bit maximum, lands here, while "12x" returns none without a reason and leaves that to the
    // caller.
    if (ec == std::errc::result_out_of_range) {
        outOfRange = true;
        fail(error, key, "is out of range: " + text);
    }
    return std::nullopt;
}

}  // namespace

namespace detail {

// The limits are those of the key's integer type, which lets the template in the header cast the
// result down without loss.
std::optional<std::int64_t> readInteger(const net::ParameterTable& parameters, std::uint8_t key,
                                        std::int64_t min, std::int64_t max, IntegerText text,
                                        std::string* error) {
    const net::Value* value = present(parameters, key, error);
    if (value == nullptr) {
        return std::nullopt;
    }
    std::optional<std::int64_t> number = value->asInt64();
    if (!number && text == IntegerText::Accepted && value->isText()) {
        bool outOfRange = false;
        number = parseDecimal(*value->get<std::string>(), key, outOfRange, error);
        // Returns before the general check below, which would replace the range reason with "is
        // not an integer".
        if (outOfRange) {
            return std::nullopt;
        }
    }
    if (!number) {
        fail(error, key, "is not an integer");
        return std::nullopt;
    }
    // For a std::uint8_t key the limits are 0 and 255, so a value of 300 is refused here instead
    // of being cut to 44.
    if (*number < min || *number > max) {
        fail(error, key, "is out of range: " + std::to_string(*number));
        return std::nullopt;
    }
    return number;
}

// The overload chosen sets the width on the wire, so a std::int16_t key sends 16 bits. A
// std::uint32_t key matches no overload exactly and the call does not compile as ambiguous.
void putInteger(RequestBuilder& request, std::uint8_t key, std::uint8_t value) {
    request.put(key, net::Value(value));
}
void putInteger(RequestBuilder& request, std::uint8_t key, std::int16_t value) {
    request.put(key, net::Value(value));
}
void putInteger(RequestBuilder& request, std::uint8_t key, std::int32_t value) {
    request.put(key, net::Value(value));
}
void putInteger(RequestBuilder& request, std::uint8_t key, std::int64_t value) {
    request.put(key, net::Value(value));
}

}  // namespace detail

std::optional<std::int64_t> read(const net::ParameterTable& parameters, NumberKey key,
                                 std::string* error) {
    const net::Value* value = present(parameters, key.code, error);
    if (value == nullptr) {
        return std::nullopt;
    }
    // Integers are returned directly, since a trip through double would lose digits above 2^53.
    if (const auto number = value->asInt64()) {
        return number;
    }
    double real = 0;
    if (const auto* d = value->get<double>()) {
        real = *d;
    } else if (const auto* f = value->get<float>()) {
        real = *f;
    } else {
        fail(error, key.code, "is not a number");
        return std::nullopt;
    }
    // Within the 64-bit range; the fraction is dropped.
    if (!std::isfinite(real) || real < -9.2e18 || real > 9.2e18) {
        fail(error, key.code, "is out of range");
        return std::nullopt;
    }
    // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2. The check above must
    // come first, because casting NaN or a value beyond the 64-bit range is undefined.
    return static_cast<std::int64_t>(real);
}

std::optional<std::string> read(const net::ParameterTable& parameters, TextKey key,
                                std::string* error) {
    const net::Value* value = present(parameters, key.code, error);
    if (value == nullptr) {
        return std::nullopt;
    }
    // A number under the key is refused here, unlike in readText, which gives its decimal text.
    if (const auto* text = value->get<std::string>()) {
        return *text;
    }
    fail(error, key.code, "is not a text");
    return std::nullopt;
}

void put(RequestBuilder& request, TextKey key, std::string value) {
    request.put(key.code, net::Value(std::move(value)));
}

}  // namespace quorva::protocol
