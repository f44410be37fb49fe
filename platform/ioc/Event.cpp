/*
 * Reads an integer out of event data by trying one exact type after another, since std::any never
 * converts between types.
 */
#include "platform/ioc/Event.h"

#include <limits>

namespace quorva::ioc {
namespace {

// Returns whether the data is a T, not whether out was filled: an unsigned 64-bit 2^63 returns
// true and leaves out empty.
template <class T>
bool read(const std::any& data, std::optional<std::int64_t>& out) {
    const auto* value = std::any_cast<T>(&data);
    if (value == nullptr) {
        return false;
    }
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
        if (*value > static_cast<T>(std::numeric_limits<std::int64_t>::max())) {
            return true;
        }
    }
    out = static_cast<std::int64_t>(*value);
    return true;
}

}  // namespace

std::optional<std::int64_t> Event::numberOf(const std::any& data) {
    std::optional<std::int64_t> out;
    // The chain stops at the first type that matches. long and long long are both listed because
    // std::int64_t names only one of them.
    read<std::int32_t>(data, out) || read<std::uint8_t>(data, out) ||
        read<std::int16_t>(data, out) || read<std::int64_t>(data, out) ||
        read<std::int8_t>(data, out) || read<std::uint16_t>(data, out) ||
        read<std::uint32_t>(data, out) || read<std::uint64_t>(data, out) || read<long>(data, out) ||
        read<long long>(data, out) || read<unsigned long>(data, out) ||
        read<unsigned long long>(data, out);
    // An empty optional gives none, just like data of another type.
    if (const auto* optional = std::any_cast<std::optional<std::int64_t>>(&data)) {
        out = *optional;
    }
    return out;
}

}  // namespace quorva::ioc
