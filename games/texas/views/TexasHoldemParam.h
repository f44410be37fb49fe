#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace quorva::games::texas {

// A table payload that travels as a dictionary from these keys to boxed values
// (the seat roles and the raise slider bounds).
using TexasHoldemParamMap = std::map<std::string, std::any, std::less<>>;

// The keys of TexasHoldemParamMap; each value equals its name.
struct TexasHoldemParam {
    static constexpr std::string_view PosOnClient = "PosOnClient";
    static constexpr std::string_view PosOnServer = "PosOnServer";
    static constexpr std::string_view UserKey = "UserKey";
    static constexpr std::string_view AvatarKey = "AvatarKey";
    static constexpr std::string_view IsSitDown = "IsSitDown";
    static constexpr std::string_view UserName = "UserName";
    static constexpr std::string_view IsMe = "IsMe";
    static constexpr std::string_view Money = "Money";
    static constexpr std::string_view ListPlayer = "ListPlayer";
    static constexpr std::string_view TableState = "TableState";
    static constexpr std::string_view DealerIndex = "DealerIndex";
    static constexpr std::string_view BigBlindIndex = "BigBlindIndex";
    static constexpr std::string_view SmallBlindIndex = "SmallBlindIndex";
    static constexpr std::string_view StartDealCardPosition = "StartDealCardPosition";
    static constexpr std::string_view ListPlayingPositon = "ListPlayingPositon";
    static constexpr std::string_view BetValue = "BetValue";
    static constexpr std::string_view Cards = "Cards";
    static constexpr std::string_view Time = "Time";
    static constexpr std::string_view RaiseMinValue = "RaiseMinValue";
    static constexpr std::string_view RaiseMaxValue = "RaiseMaxValue";
    static constexpr std::string_view PotValue = "PotValue";
};

}  // namespace quorva::games::texas
