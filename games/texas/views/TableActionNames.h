/*
 * Gives one compile-time spelling to each of these action strings, so the code that raises an
 * action and the handler that tells actions apart cannot drift. The values are plain character
 * pointers: match a received name by its text, since two equal strings may have different
 * addresses.
 */
#pragma once

namespace quorva::games::texas {

// The action names the phone and desktop tables raise alike through their
// MainActionView.
struct TableActionNames {
    static constexpr const char* ONCLICK_STARTGAME = "ONCLICK_STARTGAME";
    static constexpr const char* ONCLICK_PLAYER = "ONCLICK_PLAYER";
    static constexpr const char* ONCLICK_STANDUP = "ONCLICK_STANDUP";
    static constexpr const char* ONCLICK_FOLD = "ONCLICK_FOLD";
    static constexpr const char* ONCLICK_CHECK = "ONCLICK_CHECK";
    static constexpr const char* ONCLICK_RAISE = "ONCLICK_RAISE";
    static constexpr const char* OnValueChange_RaiseSlider = "OnValueChange_RaiseSlider";
    static constexpr const char* ONCLICK_MIN = "ONCLICK_MIN";
    static constexpr const char* ONCLICK_MAX = "ONCLICK_MAX";
    static constexpr const char* OnValueChange_CheckFold = "OnValueChange_CheckFold";
    static constexpr const char* OnValueChange_CallAny = "OnValueChange_CallAny";
};

}  // namespace quorva::games::texas
