/*
 * Registers the main module's scripted plays, each a name, a description and a list of steps that
 * click controls or wait for screens and events. Steps takes several groups of steps for one play,
 * and OpenAndClose builds the group for a screen reached from the top bar. The plays click the top
 * bar without waiting for it, so it must already be up when they start.
 */
#include "main/plays/MainPlays.h"

#include "common/context/ClientSetup.h"
#include "common/crosscontext/IBankModel.h"
#include "common/crosscontext/ILogModel.h"
#include "common/crosscontext/MainScreenNames.h"
#include "common/plays/SharedSteps.h"

namespace quorva::main {

using namespace common::play;

namespace {

// The top bar's `button` opens `screen`, whose close button closes it.
std::vector<PlayStep> OpenAndClose(std::string_view button, std::string_view screen) {
    // The first wait keeps the close click from coming before the screen exists; the last keeps
    // the next group from starting while this screen is still up.
    return {Click(common::MainScreenNames::TopBarPrefab, button), Await(screen),
            Click(screen, "Panel/BtnClose"), AwaitGone(screen)};
}

}  // namespace

void InstallMainPlays(common::ClientSetup& setup) {
    using F = common::MainScreenNames;
    // The step list is empty: this play adds no clicks or waits of its own.
    setup.addPlay({"lobby", "the road to the lobby: accept the terms, guest login", {}});
    // Three groups of four steps open and close a screen each; the fourth ends on the log's update
    // event and has no closing step.
    setup.addPlay({"lobby-shell",
                   "settings, level, achievements and the coin log opened and closed in turn",
                   Steps({OpenAndClose("TopBar/BtnMenu", F::SettingPrefab),
                          OpenAndClose("TopBar/BtnLevel", F::LevelPrefab),
                          OpenAndClose("TopBar/BtnBankAchiev", F::AchievementPrefab),
                          // The coin log opens from the own profile.
                          {Click(F::TopBarPrefab, "TopBar/Avatar"), Await(F::UserInfoPrefab),
                           Click(F::UserInfoPrefab, "Panel/BtnLog"),
                           AwaitEvent(common::ILogModel::LOG_LIST_UPDATE.name())}})});
    // The two waits show different things: the top bar's removal that the lobby is gone, the login
    // prefab that the player is back at the start.
    setup.addPlay(
        {"logout",
         "settings' log-out: the server lets the player go and the login screen comes back",
         {Click(F::TopBarPrefab, "TopBar/BtnMenu"), Await(F::SettingPrefab),
          Click(F::SettingPrefab, "Panel/Logout"), AwaitGone(F::TopBarPrefab),
          Await(F::LoginPrefab)}});
    // The save is followed by two waits, for the profile to close and for main_user_update, so the
    // chat line begins only when both have been seen.
    setup.addPlay(
        {"profiles",
         "own profile: status Away and an avatar saved; global chat: a line sent and answered",
         Steps({{
                    Click(F::TopBarPrefab, "TopBar/Avatar"),
                    Await(F::UserInfoPrefab),
                    Click(F::UserInfoPrefab, "Panel/BtnDropDownStatus"),
                    Click(F::UserInfoPrefab, "Panel/PanelStatus/BtnStatusPrefab[2]"),
                    Click(F::UserInfoPrefab, "Panel/Avatars/AvatarContent/BtnAvatarPrefab[3]"),
                    Click(F::UserInfoPrefab, "Panel/BtnSave"),
                    AwaitGone(F::UserInfoPrefab),
                    AwaitEvent("main_user_update"),
                },
                SendGlobalChatLine("Good evening, lobby!")})});
    // Panel/BtnReport is clicked on two prefabs: on the other player's profile it brings up the
    // report screen, and on that screen, after a reason is picked, it submits the report.
    setup.addPlay(
        {"report",
         "global chat: a sticker sent; a sender's profile from a line; the player reported",
         // Only players with gems chat: the bank's status comes first.
         SenderProfile({AwaitEvent(common::IBankModel::BANK_UPDATE)},
                       {Click(F::OtherProfilePrefab, "Panel/BtnReport"), Await(F::ReportPrefab),
                        Click(F::ReportPrefab, "Panel/Reasons/Reason1"),
                        Click(F::ReportPrefab, "Panel/BtnReport"), AwaitGone(F::ReportPrefab),
                        AwaitEvent("quick_message")})});
}

}  // namespace quorva::main
