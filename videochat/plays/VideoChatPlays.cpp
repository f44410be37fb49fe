#include "videochat/plays/VideoChatPlays.h"

#include "common/context/ClientSetup.h"
#include "common/crosscontext/MainScreenNames.h"
#include "common/plays/SharedSteps.h"
#include "common/views/ViewModel.h"

namespace quorva::videochat {

using namespace common::play;

namespace {

// Signs in as `name`: an own account, the local server's user "u-" + name,
// whom the bank's timed gift is not for.
std::vector<PlayStep> SignIn(std::string_view name) {
    using F = common::MainScreenNames;
    return {Type(F::LoginPrefab, "Form/Username", name),
            Type(F::LoginPrefab, "Form/Password", "stage-night"),
            Click(F::LoginPrefab, "Form/LoginButton")};
}

// The video chat tile's full list, the room at `row` entered: its room screen.
// Video Chat, the fifth tile, comes into view as the list's last shown row once
// the list scrolls to its end.
std::vector<PlayStep> EnterRoom(std::string_view row) {
    using G = common::GameViewModel;
    return {ScrollEnd("RoomTypeListPrefab", "List"),
            GameTile(3),
            Await("RoomListPrefab_Ex"),
            AwaitGone("WaitingPrefab"),
            Click("RoomListPrefab_Ex", row),
            AwaitEvent("start_view"),
            Await(G::GamePrefab)};
}

constexpr std::string_view kMusicNight = "Panel/RoomListObject/Scroll/Content/RoomRow[0]";
// Persistent rooms first, the fuller first: Music Night, then Open Stage.
constexpr std::string_view kOpenStage = "Panel/RoomListObject/Scroll/Content/RoomRow[1]";

// Signs in as `name`, enters "Open Stage" (no scripted singer), then the given steps.
std::vector<PlayStep> EnterOpenStage(std::string_view name, std::vector<PlayStep> then) {
    using G = common::GameViewModel;
    return Steps({SignIn(name), EnterRoom(kOpenStage), {AwaitGone(G::WaitingPrefab)}, then});
}

// Signs in as "host", enters Music Night and works its settings screen: the
// time limit, the room settings (cancelled), Kai made a host, Zed forced out,
// the invitation; ends with the settings open on a host row's name.
std::vector<PlayStep> VideoChatHostSteps() {
    using F = common::MainScreenNames;
    using G = common::GameViewModel;
    const std::string_view S = "VideoChatSettingPrefab";
    auto steps = Steps({SignIn("host"), EnterRoom(kMusicNight), {AwaitGone(G::WaitingPrefab)}});
    const auto then = [&](std::vector<PlayStep> more) {
        steps.push_back(Click(G::GamePrefab, "Bar/SettingButton"));
        steps.push_back(Await(S));
        steps.insert(steps.end(), more.begin(), more.end());
    };
    then({Click(S, "Panel/TimeLimitButton"), AwaitEvent("quick_message")});
    then({Click(S, "Panel/RoomSettingButton"), Await(G::RoomSettingPrefab),
          Click(G::RoomSettingPrefab, "Panel/CancelButton"), AwaitGone(G::RoomSettingPrefab)});
    then({Type(S, "HostList/Panel/Input", "Kai"), Click(S, "HostList/Panel/UpdateButton"),
          AwaitEvent("main_message"), Click(F::MessagePrefab, "Box/Panel/CloseButton")});
    then({Type(S, "UserList/Panel/Input", "Zed"), Click(S, "UserList/Panel/ForceLeaveRoomButton"),
          AwaitEvent("main_message"), Click(F::MessagePrefab, "Box/Panel/CloseButton")});
    then({Click(S, "Panel/RoomInviteButton"), AwaitGone(S)});
    then({Click(S, "HostList/Panel/List/Content/MCUserItem[1]/Row")});
    return steps;
}

}  // namespace

void InstallVideoChatPlays(common::ClientSetup& setup) {
    using G = common::GameViewModel;
    // The stage follows the scenario: 161, 162, 163, 160 after the status reply.
    setup.addPlay(
        {"videochat-room",
         "the video chat tile's full list, a room: the stage follows the script, then Leave",
         Steps({CloseNextMessage(),
                EnterRoom(kMusicNight),
                {Await(G::MobileRoomLeave), AwaitGone(G::WaitingPrefab),
                 AwaitEvent("action_state_change"), AwaitEvent("action_state_change"),
                 AwaitEvent("action_state_change"), AwaitEvent("action_state_change"),
                 Snapshot("room"), Click(G::MobileRoomLeave, "Panel/BtnX"), AwaitEvent("ROOM_STOP"),
                 Await("RoomTypeListPrefab")}})});
    // Two players in one call: the singer takes the open stage with the test camera
    // (--camera test), the watcher sees and hears it; the singer's Stop ends both.
    setup.addPlay(
        {"videochat-sing",
         "as the player singer: the open stage taken with the camera, held 20 s, then Stop",
         // The watcher, another program, settles in the room meanwhile: nothing here
         // marks it. The 20 s live are the play's own.
         EnterOpenStage("singer", {Hold("3"), Click(G::GamePrefab, "Stage/Controls/StartButton"),
                                   AwaitEvent("state_webcam_success"), Hold("20"), Snapshot(""),
                                   Click(G::GamePrefab, "Stage/Controls/StopButton"),
                                   AwaitEvent("state_waiting")}),
         common::MainStates::login});
    setup.addPlay({"videochat-watch",
                   "as the player watcher: the open stage watched until the singer stops",
                   EnterOpenStage("watcher", {AwaitDrawn(G::GamePrefab, "Stage/Video", "2"),
                                              Snapshot(""), AwaitEvent("state_waiting")}),
                   common::MainStates::login});
    // Kai is live for about 3 s of every 15: the first live stage meets the
    // own credit 0 (the buy-in opens), the next one takes a gift.
    setup.addPlay(
        {"videochat-gifts",
         "a video chat room's gift with no credit opens the buy-in; bought in, a gift is sent; "
         "the settings",
         Steps({CloseNextMessage(),
                EnterRoom(kMusicNight),
                {AwaitGone(G::WaitingPrefab), AwaitEvent("state_webcam_success"),
                 Click(G::GamePrefab, "Bar/GiftButton1"), Await(G::BuyInPrefab),
                 Click(G::BuyInPrefab, "Panel/BuyButton"), AwaitGone(G::BuyInPrefab),
                 AwaitEvent("user_update_credit"), AwaitEvent("state_webcam_success"),
                 Click(G::GamePrefab, "Bar/GiftButton2"), AwaitEvent("Show_Gift_To_Singer"),
                 // The like panel's tap plays its burst again.
                 Click(G::GamePrefab, "Likes/LikeAndGiftPrefab/Panel"), Snapshot(""),
                 Click(G::GamePrefab, "Bar/SettingButton"), Await("VideoChatSettingPrefab"),
                 Snapshot("settings"), Click("VideoChatSettingPrefab", "Panel/CloseButton"),
                 AwaitGone("VideoChatSettingPrefab")}})});
    // The own account "host" owns Music Night and is one of its hosts: each
    // settings action closes the screen, so it opens again for the next.
    setup.addPlay(
        {"videochat-host",
         "as the player host: the time limit, the room settings, a host added, a user forced "
         "out and the invitation from the settings; the settings with the lists",
         VideoChatHostSteps(), common::MainStates::login});
    // Run beside another program's videochat-host: its invitation is the
    // first global chat line this guest gets.
    setup.addPlay(
        {"videochat-invited",
         "a guest in the lobby until another player's global chat line (an invitation) arrives",
         {AwaitEvent("public_message")}});
}

}  // namespace quorva::videochat
