/*
 * Registers four scripted walks through the account screens, each a name, a description and an
 * ordered list of steps. A step acts on a named prefab's path or waits for a prefab or an event,
 * so the order of the list is the order the client must follow. Plays that need shared steps join
 * them with their own through Steps; the two that begin at the login screen pass that start state
 * as a last value.
 */
#include "account/plays/AccountPlays.h"

#include "account/uploader/UploaderViewModel.h"
#include "account/users/IUserInfoModel.h"
#include "account/users/UsersViewModel.h"
#include "common/context/ClientSetup.h"
#include "common/crosscontext/IBankModel.h"
#include "common/crosscontext/MainScreenNames.h"
#include "common/plays/SharedSteps.h"

namespace quorva::account {

using namespace common::play;

namespace {

// The desktop photo picker's path prompt, which the plays' client shows.
constexpr std::string_view kPathPrompt = "PhotoPathPrompt";

}  // namespace

// The event and prefab names written as plain strings must match what the modules use:
// "state_register_error", for example, is the trigger name the registration machine dispatches.
void InstallAccountPlays(common::ClientSetup& setup) {
    using F = common::MainScreenNames;
    using U = UploaderViewModel;
    // The line is sent before the click because the avatar belongs to a chat line, and [0] picks
    // one among lines of the same name.
    setup.addPlay(
        {"user-info",
         "global chat: a line's avatar opens the users module's pop-up with the player's name",
         // Only players with gems chat: the bank's status comes first.
         Steps({{AwaitEvent(common::IBankModel::BANK_UPDATE)},
                SendGlobalChatLine("Who rolls tonight?"),
                {Click(F::GlobalChatPrefab, "Panel/Lines/Content/ChatPrefab_Another[0]/Avatar"),
                 Await(UsersViewModel::UserInfoPrefab),
                 AwaitEvent(IUserInfoModel::USER_INFO_UPDATE.name()),
                 // Drawn over the lobby's profile of the sender, which opens with it.
                 Await(F::OtherProfilePrefab)}})});
    // The prompt must be gone before the preview snapshot, or it would still be in the picture.
    // Save is followed by two waits, the upload's success and then the user update, so the play
    // does not end on the upload alone.
    setup.addPlay(
        {"avatar",
         "own profile: the upload button, a photo through the path prompt, Save, the new avatar",
         // Another player's gift arrives as a message box a few seconds in: closed first.
         Steps({CloseNextMessage(),
                {
                    Click(F::TopBarPrefab, "TopBar/Avatar"),
                    Await(F::UserInfoPrefab),
                    Click(F::UserInfoPrefab, "Panel/Avatars/BtnUploadAvatar"),
                    Await(U::UploaderPrefab),
                    Click(U::UploaderPrefab, "Panel/PhotoButton"),
                    Await(kPathPrompt),
                    Type(kPathPrompt, "Panel/PathField", QUORVA_SAMPLE_PHOTO),
                    Click(kPathPrompt, "Panel/BtnOk"),
                    AwaitGone(kPathPrompt),
                    Snapshot("preview"),
                    Click(U::UploaderPrefab, "Panel/SaveButton"),
                    AwaitEvent("UPLOAD_AVATAR_SUCCESS"),
                    AwaitEvent("main_user_update"),
                }})});
    // The refusal brings the machine from register_error back to its form state, where a second
    // send is permitted. Waiting for WaitingPrefab to go keeps the second click from landing while
    // the wait is still shown.
    setup.addPlay(
        {"register",
         "from the login screen: a refused user name, then a valid one, the success panel",
         {Click(F::LoginPrefab, "Form/RegisterButton"), Await("RegisterPrefab"),
          Type("RegisterPrefab", "Panel/Username", "newplayer"),
          Type("RegisterPrefab", "Panel/Email", "newplayer@example.org"),
          Type("RegisterPrefab", "Panel/Password", "Secret123"),
          Type("RegisterPrefab", "Panel/ConfirmPassword", "Secret123"),
          Click("RegisterPrefab", "Panel/RegisterButton"), AwaitEvent("state_register_error"),
          AwaitGone("WaitingPrefab"), Click("RegisterPrefab", "Panel/RegisterButton"),
          AwaitEvent("state_register_success"), AwaitGone("WaitingPrefab")},
         common::MainStates::login});
    // Follows the same refuse-then-accept pattern. The error returns the machine to
    // forget_password, which permits the second send; the success state stays, since its command
    // only logs.
    setup.addPlay(
        {"forget-password",
         "from the login screen: an address the server refuses, then one it accepts",
         {Click(F::LoginPrefab, "Form/ForgetPasswordButton"), Await("ForgetPasswordPrefab"),
          Type("ForgetPasswordPrefab", "Panel/Email", "nobody@example.org"),
          Click("ForgetPasswordPrefab", "Panel/SendForgetPasswordButton"),
          AwaitEvent("state_forget_password_error"), AwaitGone("WaitingPrefab"),
          Type("ForgetPasswordPrefab", "Panel/Email", ".uk"),
          Click("ForgetPasswordPrefab", "Panel/SendForgetPasswordButton"),
          AwaitEvent("state_forget_password_success"), AwaitGone("WaitingPrefab")},
         common::MainStates::login});
}

}  // namespace quorva::account
