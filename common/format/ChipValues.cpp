/*
 * Reads chip values out of picture names, keeps them ascending and without repeats, and splits an
 * amount greedily from the largest value down.
 */
#include "common/format/ChipValues.h"

#include <algorithm>
#include <charconv>

namespace quorva::common {

std::optional<std::int64_t> ChipValues::valueOfName(std::string_view name) {
    constexpr std::string_view prefix = "chip_";
    if (!name.starts_with(prefix)) {
        return std::nullopt;
    }
    std::string_view digits = name.substr(prefix.size());
    // Checked by hand because from_chars would accept a minus sign; a number too large for 64 bits
    // is caught by its error code below.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size() || value <= 0) {
        return std::nullopt;
    }
    return value;
}

bool ChipValues::add(std::int64_t value) {
    if (value <= 0) {
        return false;
    }
    auto at = std::lower_bound(sorted_.begin(), sorted_.end(), value);
    if (at != sorted_.end() && *at == value) {
        return false;
    }
    sorted_.insert(at, value);
    return true;
}

std::vector<std::int64_t> ChipValues::split(std::int64_t value, std::int32_t chipLimit) const {
    std::vector<std::int64_t> chips;
    if (value <= 0 || sorted_.empty()) {
        return chips;
    }
    std::int64_t remaining = value;
    for (auto it = sorted_.rbegin(); it != sorted_.rend(); ++it) {
        std::int64_t chip = *it;
        if (chip > remaining) {
            continue;
        }
        std::int64_t count = remaining / chip;
        remaining -= count * chip;
        std::int64_t shown = std::min<std::int64_t>(count, std::max<std::int32_t>(chipLimit, 0));
        chips.insert(chips.end(), static_cast<std::size_t>(shown), chip);
        // With values 1, 5 and 10, an amount of 37 and a limit of 2, three tens are needed, so the
        // result is 10, 10 and the remaining 7 is not split. A limit of 3 gives 10, 10, 10, 5, 1,
        // 1.
        if (count > chipLimit) {
            return chips;
        }
    }
    // Reached empty only when each chip is larger than the amount.
    if (chips.empty()) {
        chips.push_back(sorted_.front());
    }
    return chips;
}

}  // namespace quorva::common
