#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "protocol/tienlen/TienLenCodes.h"

namespace quorva::protocol::tienlen {

// The texts of one status number: the result label shown for a seat, the
// text appended to a user name for a clear win, and the log text of a money
// transfer of that reason ({0} the payer, {1} the receiver where present).
// Empty where the status has none.
struct StatusTexts {
    std::int32_t value;
    std::string_view label;
    std::string_view clearWin;
    std::string_view transfer;
};

// One row per number 0..30, in order.
inline constexpr StatusTexts kStatusTexts[] = {
    {0, "", "", ""},
    {1, "", "", ""},
    {2, "Bị nhốt", "", " frozen by "},
    {3, "", "", "{0} fire Three-pair straight of pairs on {1}"},
    {4, "", "", "{0} fire Four-pair straight of pairs on {1}"},
    {5, "", "", " has unused Pig"},
    {6, "", "", ""},
    {7, "", "", ""},
    {8, "", "", ""},
    {9, "", "", ""},
    {10, "", "", "{0} fire Four of a kind on {1}"},
    {11, "Ăn trắng", " has Five-pair straight of pairs", ""},
    {12, "Ăn trắng", " has Six-pair straight of pairs", ""},
    {13, "Ăn trắng", " has six pairs", ""},
    {14, "Ăn trắng", " has Four 2s cards", ""},
    {15, "Ăn trắng", " has 12+ same suit cards", ""},
    {16, "Ăn trắng", " has Four 3s cards in the first game", ""},
    {17, "Ăn trắng", " has Three-pairs straight of pairs with 3 of spades in the first game", ""},
    {18, "Ăn trắng", " has Four-pairs straight of pairs with 3 of spades in the first game", ""},
    {19, "Ăn trắng", " has Dragon straight", ""},
    {20, "Ăn trắng", " has Four-triple straight of triples", ""},
    {21, "", "", ""},
    {22, "", "", ""},
    {23, "", "", ""},
    {24, "Về nhất", "", ""},
    {25, "Về nhì", "", ""},
    {26, "Về ba", "", ""},
    {27, "Về chót", "", ""},
    {28, "", "", ""},
    {29, "Bị nhốt", "", " has unused hot cards"},
    {30, "Ăn trắng", "", ""},
};

inline constexpr StatusTexts kNoStatusTexts{-1, "", "", ""};

// The texts of a status or transfer number; all empty for a number that
// names no status.
constexpr const StatusTexts& statusTexts(std::int32_t value) {
    constexpr auto count = static_cast<std::int32_t>(std::size(kStatusTexts));
    return value >= 0 && value < count ? kStatusTexts[value] : kNoStatusTexts;
}
constexpr const StatusTexts& statusTexts(PlayerStatusCode status) {
    return statusTexts(static_cast<std::int32_t>(status));
}
constexpr const StatusTexts& statusTexts(MoneyStreamingCode reason) {
    return statusTexts(static_cast<std::int32_t>(reason));
}

}  // namespace quorva::protocol::tienlen
