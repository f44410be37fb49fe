/*
 * Gives the screen templates compile-time names, so a misspelt constant stops the build instead of
 * failing at run time. Each constant is a view over a string literal, which lasts as long as the
 * program, so code may keep a copy of the view without owning the text. Nothing here checks that a
 * template of that name exists.
 */
#pragma once

#include <string_view>

namespace quorva::common {

// The names of the main module's screen templates; each name's value is the
// name itself.
struct MainScreenNames {
    // Views compare by whole text and by case, so "ConnectPrefab" matches none of the three names
    // that follow, although all four begin alike.
    static constexpr std::string_view ConnectPrefab = "ConnectPrefab";
    static constexpr std::string_view ConnectingPrefab = "ConnectingPrefab";
    static constexpr std::string_view ConnectedPrefab = "ConnectedPrefab";
    static constexpr std::string_view ConnectFailPrefab = "ConnectFailPrefab";
    static constexpr std::string_view LoginPrefab = "LoginPrefab";
    static constexpr std::string_view TopBarPrefab = "TopBarPrefab";
    static constexpr std::string_view BottomBarPrefab = "BottomBarPrefab";
    static constexpr std::string_view CenterBackgroundPrefab = "CenterBackgroundPrefab";
    static constexpr std::string_view DisconnectedPrefab = "DisconnectedPrefab";
    static constexpr std::string_view SettingPrefab = "SettingPrefab";
    static constexpr std::string_view LoadingPrefab = "LoadingPrefab";
    // Separate from ErrorPrefab below: the shared ending does not let one name stand in for the
    // other.
    static constexpr std::string_view LoginErrorPrefab = "LoginErrorPrefab";
    static constexpr std::string_view TaskBarPrefab = "TaskBarPrefab";
    static constexpr std::string_view UserInfoPrefab = "UserInfoPrefab";
    static constexpr std::string_view ChangeUserNamePrefab = "ChangeUserNamePrefab";
    static constexpr std::string_view ErrorPrefab = "ErrorPrefab";
    static constexpr std::string_view MessagePrefab = "MessagePrefab";
    static constexpr std::string_view TestPrefab = "TestPrefab";
    static constexpr std::string_view GlobalChatPrefab = "GlobalChatPrefab";
    static constexpr std::string_view LogPrefab = "LogPrefab";
    static constexpr std::string_view OtherProfilePrefab = "OtherProfilePrefab";
    static constexpr std::string_view ReportPrefab = "ReportPrefab";
    static constexpr std::string_view ChangeUserPasswordPrefab = "ChangeUserPasswordPrefab";
    static constexpr std::string_view AchievementPrefab = "AchievementPrefab";
    static constexpr std::string_view LevelPrefab = "LevelPrefab";
};

}  // namespace quorva::common
