#pragma once

#include <string>
#include <string_view>

namespace quorva::economy {

// The tags of a gift product's description, always tested as substrings:
// how a gift is listed in the gift shop and how it is played.
struct GiftDescription {
    static constexpr std::string_view ItemBig = "itembig";
    static constexpr std::string_view ItemSmall = "itemsmall";
    static constexpr std::string_view ItemNone = "itemnone";
    static constexpr std::string_view ShowBig = "showbig";
    static constexpr std::string_view ShowSmall = "showsmall";
    static constexpr std::string_view ShowNone = "shownone";
    static constexpr std::string_view x2 = "x2";

    static bool Has(std::string_view description, std::string_view tag) {
        return description.find(tag) != std::string_view::npos;
    }
};

}  // namespace quorva::economy
