#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quorva::common {

// The chip values of a table's chip pictures and the split of an amount into
// chips. Pictures are named "chip_" + the value in decimal digits.
class ChipValues {
  public:
    // The value a picture name stands for; none when the name is not
    // "chip_" + digits or the value is not above zero.
    static std::optional<std::int64_t> valueOfName(std::string_view name);

    // Adds a chip value; false (and nothing added) for a value not above zero
    // or one already known.
    bool add(std::int64_t value);

    // Ascending.
    const std::vector<std::int64_t>& sorted() const { return sorted_; }

    // Chips for `value`, largest first: at most `chipLimit` of each value;
    // the split stops after a value whose count passed the limit. An amount
    // below the smallest chip gives one smallest chip; zero, a negative amount
    // or an empty set gives none.
    std::vector<std::int64_t> split(std::int64_t value, std::int32_t chipLimit) const;

  private:
    std::vector<std::int64_t> sorted_;
};

}  // namespace quorva::common
