#pragma once

#include <cstdint>
#include <string_view>

namespace quorva::games::tienlen {

// The kinds of combination; below Straight are the kinds that are always hot.
enum class GroupType : std::int32_t {
    DoubleStraight = 0,
    FourOfAKind = 1,
    Straight = 2,
    Triple = 3,
    Double = 4,
    Single = 5,
    Undefined = 6,
};

// "DoubleStraight", ..., "Undefined"; empty for a number that names no kind.
constexpr std::string_view GroupTypeName(GroupType type) {
    constexpr std::string_view names[] = {"DoubleStraight", "FourOfAKind", "Straight", "Triple",
                                          "Double",         "Single",      "Undefined"};
    const auto n = static_cast<std::int32_t>(type);
    return n >= 0 && n < 7 ? names[n] : std::string_view{};
}

}  // namespace quorva::games::tienlen
