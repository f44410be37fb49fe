/*
 * Turns colour text into Color values: text beginning with # goes to the hex parser, the rest is
 * lower-cased and looked up in a fixed table of names. Both ways give nullopt for text they cannot
 * read, which leaves the fallback to the caller.
 */
#include "platform/ui/Geometry.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace quorva::ui {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const int lower = std::tolower(static_cast<unsigned char>(c));
    if (lower >= 'a' && lower <= 'f') {
        return lower - 'a' + 10;
    }
    return -1;
}

// Names here must stay in lower case: parseColor lowers its input, not the table, so an entry with
// a capital would not be found.
constexpr std::array<std::pair<std::string_view, Color>, 10> kNamedColors{{
    {"white", Color::white()},
    {"black", Color::black()},
    {"red", Color::red()},
    {"green", Color::green()},
    {"blue", {0, 0, 1, 1}},
    {"yellow", Color::yellow()},
    {"grey", Color::grey()},
    {"orange", {1, 0.64705884F, 0, 1}},
    {"darkblue", {0, 0, 0.54509807F, 1}},
    {"clear", Color::clear()},
}};

}  // namespace

std::optional<Color> parseHexColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) {
        return std::nullopt;
    }
    if (text[0] != '#') {
        return std::nullopt;
    }
    // Alpha keeps this 1 in the six-digit form, whose loop fills three channels. In #FF8000 the
    // green pair gives 8 * 16 + 0 = 128, then 128 / 255, about 0.5.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int hi = hexDigit(text[1 + i * 2]);
        const int lo = hexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0F;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> parseColor(std::string_view text) {
    if (!text.empty() && text[0] == '#') {
        return parseHexColor(text);
    }
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const auto& [name, color] : kNamedColors) {
        if (name == lower) {
            return color;
        }
    }
    return std::nullopt;
}

}  // namespace quorva::ui
