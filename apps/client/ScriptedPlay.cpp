#include "apps/client/ScriptedPlay.h"

#include "apps/client/PhotoPathPrompt.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "account/uploader/UploaderViewModel.h"
#include "account/users/IUserInfoModel.h"
#include "account/users/UsersViewModel.h"
#include "common/context/EventNames.h"
#include "common/context/IContextModel.h"
#include "common/context/ModuleContext.h"
#include "common/crosscontext/IBankModel.h"
#include "common/crosscontext/ILogModel.h"
#include "common/screens/IPrefabModel.h"
#include "common/views/ViewModel.h"
#include "economy/bonus/BonusViewModel.h"
#include "economy/shop/ShopViewModel.h"
#include "games/dice/DiceViewModel.h"
#include "main/models/MainViewModel.h"
#include "platform/engine/GameObject.h"
#include "platform/render/FrameTexture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/UiDriver.h"

namespace quorva::client {

// The plays, one row each: name, the line --help shows, the steps after the
// lobby. The first row is the default play.
namespace {

// The gift's message box closed (the free spin is ready by then), the wheel opened from
// the lobby's bonus button and the free spin taken; then the given steps.
std::vector<PlayStep> FreeSpin(std::vector<PlayStep> then) {
    using F = main::MainViewModel;
    using B = economy::BonusViewModel;
    std::vector<PlayStep> steps{
        AwaitEvent("main_message"),
        Click(F::MessagePrefab, "Box/Panel/CloseButton"),
        Await("BonusButtonPrefab"),
        Snapshot("button"),
        Click("BonusButtonPrefab", "Button"),
        Await(B::BonusPrefab),
        Click(B::BonusPrefab, "Panel/SpinButton"),
        AwaitEvent("state_spin_success"),
    };
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

// The given first steps; then global chat, a sticker sent and answered, the
// answering player's profile from the line's avatar (the users module's pop-up,
// which opens over it, closed); then the given last steps.
std::vector<PlayStep> SenderProfile(std::vector<PlayStep> first, std::vector<PlayStep> then) {
    using F = main::MainViewModel;
    using U = account::UsersViewModel;
    for (const auto& step : std::vector<PlayStep>{
             Click(F::TopBarPrefab, "TopBar/BtnGlobalChat"),
             Await(F::GlobalChatPrefab),
             Click(F::GlobalChatPrefab, "Panel/InputBar/BtnEmoticon"),
             Click(F::GlobalChatPrefab,
                   "Panel/IconPanel/Grid/Content/GridStickerPrefab[0]/Sticker2"),
             AwaitEvent("GLOBALCHAT_UPDATE"),
             AwaitEvent("GLOBALCHAT_UPDATE"),
             Click(F::GlobalChatPrefab, "Panel/Lines/Content/ChatPrefab_Another[0]/Avatar"),
             Await(F::OtherProfilePrefab),
             Await(U::UserInfoPrefab),
             Click(U::UserInfoPrefab, "Panel/closeButton"),
             AwaitGone(U::UserInfoPrefab),
         }) {
        first.push_back(step);
    }
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The parts one after the other.
std::vector<PlayStep> Steps(std::initializer_list<std::vector<PlayStep>> parts) {
    std::vector<PlayStep> out;
    for (const auto& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// Tien Len's level tiles, the first level's room once its status is
// replayed and a player has sat down, the room's two VIP gifts closed.
std::vector<PlayStep> EnterTienLenRoom() {
    using G = common::GameViewModel;
    using F = main::MainViewModel;
    return {AwaitEvent("main_message"),
            Click(F::MessagePrefab, "Box/Panel/CloseButton"),
            Click("RoomTypeListPrefab", "List/Content/MobileRoomTypeCellPrefab2[0]/Tile/Button"),
            Await("RoomListPrefab"),
            AwaitGone("WaitingPrefab"),
            Click("RoomListPrefab", "Panel/Scroll/Content/LevelTile[0]"),
            Await(G::GamePrefab),
            AwaitEvent("init_game"),
            AwaitGone(G::WaitingPrefab),
            AwaitEvent("tienlen_sit_down"),
            Click(G::VipGiftPrefab, "Panel/Card/BtnClose"),
            Click(G::VipGiftPrefab, "Panel/Card/BtnClose")};
}

// The table's layout button, the switcher's cell at `cell`, and the new
// table's replay.
std::vector<PlayStep> SwitchTienLenTable(std::string_view cell) {
    using G = common::GameViewModel;
    return {Click(G::GamePrefab, "BtnChangeView"),
            Await(G::GameViewSwitcherPrefab),
            ScrollEnd(G::GameViewSwitcherPrefab, "Panel/List"),
            Click(G::GameViewSwitcherPrefab, cell),
            AwaitGone(G::GameViewSwitcherPrefab),
            AwaitEvent("change_view"),
            Await(G::GamePrefab),
            AwaitEvent("init_game")};
}

// The scripted game from the own second turn on, on a desktop or modern
// table (the own cards under seat 0's card area): a five the server refuses,
// a six, then the four tens that end the game, to the results.
std::vector<PlayStep> TienLenTableGameEnd() {
    using G = common::GameViewModel;
    return {Click(G::GamePrefab, "Slot0/Cards/ID: 53, Index: 5, Attribute: 3"),
            Click(G::GamePrefab, "MoveButton"),
            AwaitEvent("tienlen_can_not_move"),
            Click(G::GamePrefab, "Slot0/Cards/ID: 63, Index: 6, Attribute: 3"),
            Click(G::GamePrefab, "MoveButton"),
            AwaitEvent("tienlen_step_info"),
            AwaitEvent("tienlen_step_info"),
            AwaitEvent("tienlen_step_info"),
            Click(G::GamePrefab, "Slot0/Cards/ID: 100, Index: 10, Attribute: 0"),
            Click(G::GamePrefab, "Slot0/Cards/ID: 101, Index: 10, Attribute: 1"),
            Click(G::GamePrefab, "Slot0/Cards/ID: 102, Index: 10, Attribute: 2"),
            Click(G::GamePrefab, "Slot0/Cards/ID: 103, Index: 10, Attribute: 3"),
            Click(G::GamePrefab, "MoveButton"),
            AwaitEvent("tienlen_wininfo"),
            AwaitEvent("tienlen_money_streaming"),
            AwaitEvent("tienlen_hold_credit_info")};
}

// Signs in as `name` (an own account: the local server's user "u-" + name,
// whom the bank's timed gift is not for), opens the video chat tile's list
// and enters "Open Stage" (no scripted singer), then the given steps.
std::vector<PlayStep> EnterOpenStage(std::string_view name, std::vector<PlayStep> then) {
    using F = main::MainViewModel;
    using G = common::GameViewModel;
    std::vector<PlayStep> steps{
        Type(F::LoginPrefab, "Form/Username", name),
        Type(F::LoginPrefab, "Form/Password", "stage-night"),
        Click(F::LoginPrefab, "Form/LoginButton"),
        ScrollEnd("RoomTypeListPrefab", "List"),
        Click("RoomTypeListPrefab", "List/Content/MobileRoomTypeCellPrefab2[3]/Tile/Button"),
        Await("RoomListPrefab_Ex"),
        AwaitGone("WaitingPrefab"),
        // Persistent rooms first, the fuller first: Music Night, then Open Stage.
        Click("RoomListPrefab_Ex", "Panel/RoomListObject/Scroll/Content/RoomRow[1]"),
        AwaitEvent("start_view"),
        Await(G::GamePrefab),
        AwaitGone(G::WaitingPrefab),
    };
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

// Signs in as "host", enters Music Night and works its settings screen: the
// time limit, the room settings (cancelled), Kai made a host, Zed forced out,
// the invitation; ends with the settings open on a host row's name.
std::vector<PlayStep> VideoChatHostSteps() {
    using F = main::MainViewModel;
    using G = common::GameViewModel;
    const std::string_view S = "VideoChatSettingPrefab";
    std::vector<PlayStep> steps{
        Type(F::LoginPrefab, "Form/Username", "host"),
        Type(F::LoginPrefab, "Form/Password", "stage-night"),
        Click(F::LoginPrefab, "Form/LoginButton"),
        ScrollEnd("RoomTypeListPrefab", "List"),
        Click("RoomTypeListPrefab", "List/Content/MobileRoomTypeCellPrefab2[3]/Tile/Button"),
        Await("RoomListPrefab_Ex"),
        AwaitGone("WaitingPrefab"),
        Click("RoomListPrefab_Ex", "Panel/RoomListObject/Scroll/Content/RoomRow[0]"),
        AwaitEvent("start_view"),
        Await(G::GamePrefab),
        AwaitGone(G::WaitingPrefab),
    };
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

// Dice's full list, its first room (public), then the given steps once the
// stand-in table and the title bar are up.
std::vector<PlayStep> EnterDiceRoom(std::vector<PlayStep> then) {
    using G = common::GameViewModel;
    using F = main::MainViewModel;
    std::vector<PlayStep> steps{
        // Another player's gift arrives as a message box a few seconds in: closed first.
        AwaitEvent("main_message"),
        Click(F::MessagePrefab, "Box/Panel/CloseButton"),
        Click("RoomTypeListPrefab", "List/Content/MobileRoomTypeCellPrefab2[2]/Tile/Button"),
        Await("RoomListPrefab_Ex"),
        AwaitGone("WaitingPrefab"),
        Click("RoomListPrefab_Ex", "Panel/RoomListObject/Scroll/Content/RoomRow[0]"),
        Await(G::GamePrefab),
        Await(G::MobileRoomLeave),
        Await(G::MobileRoomBottom),
        AwaitGone(G::WaitingPrefab)};
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

// Dice's full list, its Tour tab, the tournament room "Dice Tour", then
// the given steps once the table and the tournament bar are up.
std::vector<PlayStep> EnterDiceTourRoom(std::vector<PlayStep> then, bool first = true) {
    using G = common::GameViewModel;
    using F = main::MainViewModel;
    using D = games::dice::DiceViewModel;
    std::vector<PlayStep> steps;
    if (first) {
        // Another player's gift arrives as a message box a few seconds in: closed first.
        steps = {AwaitEvent("main_message"), Click(F::MessagePrefab, "Box/Panel/CloseButton")};
    }
    for (auto& step : std::vector<PlayStep>{
             Click("RoomTypeListPrefab", "List/Content/MobileRoomTypeCellPrefab2[2]/Tile/Button"),
             Await("RoomListPrefab_Ex"), AwaitGone("WaitingPrefab"),
             // The tab template is TabLevel[0]; the tabs follow it, Tour last.
             Click("RoomListPrefab_Ex", "Panel/Tabs/TabLevel[4]"), AwaitGone("WaitingPrefab"),
             // Level 1's four rows go back to the pool; its last comes out first.
             Click("RoomListPrefab_Ex", "Panel/RoomListObject/Scroll/Content/RoomRow[3]"),
             Await(G::GamePrefab), Await(D::TourBarPrefab), AwaitGone(G::WaitingPrefab)}) {
        steps.push_back(std::move(step));
    }
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

// The gift's message box closed, the shop opened from the top bar, the
// product of that list row's buy button tapped, then the given steps.
std::vector<PlayStep> BuyInShop(std::string_view row, std::vector<PlayStep> then) {
    using F = main::MainViewModel;
    using S = economy::ShopViewModel;
    std::vector<PlayStep> steps{
        // Another player's gift arrives as a message box a few seconds in: closed first.
        AwaitEvent("main_message"),
        Click(F::MessagePrefab, "Box/Panel/CloseButton"),
        Click(F::TopBarPrefab, "TopBar/BtnCoin"),
        Await(S::ShopPrefab),
        Click(S::ShopPrefab, row),
        AwaitGone(S::ShopPrefab)};
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

// Texas hold'em's level tiles, the tapped level's table once the status reply has
// been applied, then the given steps.
std::vector<PlayStep> EnterTexasRoom(std::string_view tile, std::vector<PlayStep> then = {}) {
    using G = common::GameViewModel;
    using F = main::MainViewModel;
    std::vector<PlayStep> steps{
        AwaitEvent("main_message"),
        Click(F::MessagePrefab, "Box/Panel/CloseButton"),
        Click("RoomTypeListPrefab", "List/Content/MobileRoomTypeCellPrefab2[1]/Tile/Button"),
        Await("RoomListPrefab"),
        AwaitGone("WaitingPrefab"),
        Click("RoomListPrefab", tile),
        Await(G::GamePrefab),
        AwaitEvent("Response_TexasHoldemStatus"),
        Await(G::MobileRoomLeave),
        AwaitGone(G::WaitingPrefab)};
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

// The bottom seat, the buy-in, the start, and the scripted hand's bets as the
// buttons and quick bets make them, the showdown (the play's screenshot), then Leave.
std::vector<PlayStep> TexasHand() {
    using G = common::GameViewModel;
    const auto table = G::GamePrefab;
    const PlayStep step = AwaitEvent("event_step_info");
    const PlayStep call = Click(table, "GroupBtnAction/BtnCheck");
    const PlayStep raise = Click(table, "GroupBtnAction/BtnRaise");
    return {Click(table, "Seat0/BtnAvatar"), Await(G::BuyInPrefab),
            Click(G::BuyInPrefab, "Panel/BuyButton"), AwaitGone(G::BuyInPrefab),
            AwaitEvent("event_game_info"), Click(table, "BtnStartGame"),
            AwaitEvent("event_start_game"), step, step, step, Snapshot("preflop"), call, step, step,
            step, step, call, step, step, step, Click(table, "RaisePanel/BtnMin"), raise,
            AwaitEvent("Response_Bet_Error"), call, step, step, step, Snapshot("turn"),
            Click(table, "RaisePanel/Btn12"), raise, step, step, step, call,
            AwaitEvent("event_caculating"), Snapshot(""),
            // The first pot shows for two seconds; then the second.
            Hold("1"), Snapshot("results"),
            // Calculate, then waiting again.
            AwaitEvent("event_game_info"), AwaitEvent("event_game_info"),
            Click(G::MobileRoomLeave, "Panel/BtnX"), AwaitEvent("ROOM_STOP"),
            Await("RoomTypeListPrefab")};
}

// The layout button on `screen` (the phone table's own, the desktop table's
// frame) and the switcher's cell at `cell`, to the new table's status.
std::vector<PlayStep> SwitchTexasTable(std::string_view screen, std::string_view cell) {
    using G = common::GameViewModel;
    return {Click(screen, "BtnChangeView"),
            Await(G::GameViewSwitcherPrefab),
            Click(G::GameViewSwitcherPrefab, cell),
            AwaitGone(G::GameViewSwitcherPrefab),
            AwaitEvent("change_view"),
            Await(G::GamePrefab),
            AwaitEvent("Response_TexasHoldemStatus")};
}

// The third level's scripted hand at the desktop table, from server seat 3: the
// blinds and the deal, a raise set with the max button and then the slider, a
// call, check-fold chosen once on the flop, a switch to the phone table and
// back while another player thinks, a call, checks on the turn and the river,
// and the showdown (the main pot's picture, then the play's screenshot: the side
// pot's two winners), then Leave.
std::vector<PlayStep> TexasDesktopHand() {
    using G = common::GameViewModel;
    const auto table = G::GamePrefab;
    const PlayStep step = AwaitEvent("event_step_info");
    const PlayStep state = AwaitEvent("event_game_info");
    const PlayStep call = Click(table, "GroupBtnAction/BtnCheck");
    const PlayStep raise = Click(table, "GroupBtnAction/BtnRaise");
    const auto phone = SwitchTexasTable(G::RoomFramePrefab, "Panel/List/Content/GameViewCell[0]");
    const auto desktop = SwitchTexasTable(table, "Panel/List/Content/GameViewCell[1]");
    // The next street opens, DeReDe acts, then the own check.
    const std::vector<PlayStep> street{state, step, step, call};
    return Steps({desktop,
                  {Click(table, "Seat3/BtnAvatar"),
                   Await(G::BuyInPrefab),
                   Click(G::BuyInPrefab, "Panel/BuyButton"),
                   AwaitGone(G::BuyInPrefab),
                   state,
                   Click(table, "BtnStartGame"),
                   AwaitEvent("event_start_game"),
                   step,
                   step,
                   step,
                   step,
                   Hold("0.5"),
                   Snapshot("preflop"),
                   Click(table, "RaisePanel/BtnMax"),
                   Click(table, "RaisePanel/RaiseSlider"),
                   raise,
                   step,
                   step,
                   step,
                   step,
                   Snapshot("reraised"),
                   call,
                   step,
                   state,
                   step,
                   Click(table, "GroupBtnAuto/BtnCheckFold"),
                   step,
                   step,
                   step,
                   Hold("0.5"),
                   Snapshot("flop")},
                  phone,
                  {Hold("0.5"), Snapshot("phone")},
                  desktop,
                  {Hold("0.5"), Snapshot("switched"), step, call, step},
                  street,
                  {step, step},
                  street,
                  {step, step, state, AwaitEvent("event_caculating"), Snapshot("main-pot"),
                   Snapshot(""), state, state, Click(G::MobileRoomLeave, "Panel/BtnX"),
                   AwaitEvent("ROOM_STOP"), Await("RoomTypeListPrefab")}});
}

// The slot game's tile, the first room of its full list (of the second level's tab when
// asked): the player's own machine, then the given steps. A spin's presentation has begun once the
// server's pools follow its result ("slot_progressive_update"); the third automatic spin's result
// comes with another player's jackpot ("progressive_win_event").
std::vector<PlayStep> EnterSlotMachine(std::vector<PlayStep> then, bool secondLevel = false) {
    using G = common::GameViewModel;
    using F = main::MainViewModel;
    std::vector<PlayStep> steps{
        AwaitEvent("main_message"),
        Click(F::MessagePrefab, "Box/Panel/CloseButton"),
        Click("RoomTypeListPrefab", "List/Content/MobileRoomTypeCellPrefab2[3]/Tile/Button"),
        Await("RoomListPrefab_Ex"),
        AwaitGone("WaitingPrefab"),
        Click("RoomListPrefab_Ex", "Panel/RoomListObject/Scroll/Content/RoomRow[0]"),
        Await(G::GamePrefab),
        Await(G::MobileRoomLeave),
        AwaitGone(G::WaitingPrefab)};
    if (secondLevel) {
        // The level tabs follow their hidden template; the tab's rows come in with the list's
        // next refresh, which a picture waits for.
        steps.insert(steps.end() - 4,
                     {Click("RoomListPrefab_Ex", "Panel/Tabs/TabLevel[2]"), Snapshot("rooms")});
    }
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

// The room frame's layout button, the switcher's cell at `cell`, and the new layout's game
// screen.
std::vector<PlayStep> SwitchSlotLayout(std::string_view cell) {
    using G = common::GameViewModel;
    return {Click(G::RoomFramePrefab, "BtnChangeView"),
            Await(G::GameViewSwitcherPrefab),
            Click(G::GameViewSwitcherPrefab, cell),
            AwaitGone(G::GameViewSwitcherPrefab),
            AwaitEvent("change_view"),
            Await(G::GamePrefab),
            Await(G::MobileRoomLeave)};
}

// `count` free spins on the desktop layout, each from the start-bonus button up to its result.
std::vector<PlayStep> DesktopFreeSpins(int count) {
    using G = common::GameViewModel;
    std::vector<PlayStep> steps;
    for (int k = 0; k < count; ++k) {
        steps.push_back(Click(G::GamePrefab, "Buttons/BtnStartBonus"));
        steps.push_back(AwaitEvent("slot_visible_reel_update"));
    }
    return steps;
}

// Dice's full list, its private room with that key, the steps after Join,
// then the rest. The first road in waits for the gift's message box.
std::vector<PlayStep> JoinPrivateDiceRoom(std::string_view key, std::vector<PlayStep> then,
                                          std::vector<PlayStep> rest, bool first = true) {
    using G = common::GameViewModel;
    using F = main::MainViewModel;
    std::vector<PlayStep> steps;
    if (first) {
        // Another player's gift arrives as a message box a few seconds in: closed first.
        steps = {AwaitEvent("main_message"), Click(F::MessagePrefab, "Box/Panel/CloseButton")};
    }
    for (auto& step : std::vector<PlayStep>{
             Click("RoomTypeListPrefab", "List/Content/MobileRoomTypeCellPrefab2[2]/Tile/Button"),
             Await("RoomListPrefab_Ex"), AwaitGone("WaitingPrefab"),
             Click("RoomListPrefab_Ex", "Panel/RoomListObject/Scroll/Content/RoomRow[2]"),
             Await(G::RoomJoinPrefab), Type(G::RoomJoinPrefab, "Panel/KeyField", key),
             Click(G::RoomJoinPrefab, "Panel/BtnJoin")}) {
        steps.push_back(std::move(step));
    }
    steps.insert(steps.end(), then.begin(), then.end());
    steps.insert(steps.end(), rest.begin(), rest.end());
    return steps;
}

// The friends button once the gift's message box is closed (the first request
// has made it blink), the window, the Pending tab; a request arriving while it
// is open blinks that tab. Then the given steps.
std::vector<PlayStep> FriendsWindow(std::vector<PlayStep> then) {
    using F = main::MainViewModel;
    std::vector<PlayStep> steps{AwaitEvent("main_message"),
                                Click(F::MessagePrefab, "Box/Panel/CloseButton"),
                                Click("FriendButtonPrefab", "Button"),
                                Await("FriendPrefab"),
                                Click("FriendPrefab", "Panel/ListPanel/Tabs/BtnPending"),
                                AwaitEvent("TAB_PENDING_NOTI_EVENT")};
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

// The friends window, a search for the local server's sample text, its first
// page with the first result's card; then the given steps.
constexpr std::string_view kResults = "SearchUserDetailPrefab";
constexpr std::string_view kLoadMore = "Results/List/Content/LoadMore";
std::vector<PlayStep> SearchUsers(std::vector<PlayStep> then) {
    using F = main::MainViewModel;
    using G = common::GameViewModel;
    std::vector<PlayStep> steps{
        AwaitEvent("main_message"),
        Click(F::MessagePrefab, "Box/Panel/CloseButton"),
        Click("FriendButtonPrefab", "Button"),
        Await("FriendPrefab"),
        Click("FriendPrefab", "Panel/Header/SearchUserPlace/BtnSearchNormal"),
        Type("FriendPrefab", "Panel/Header/SearchUserPlace/SearchField", "pla"),
        Click("FriendPrefab", "Panel/Header/SearchUserPlace/SearchButton"),
        Await(kResults),
        AwaitEvent("SEARCH_USER_LIST_UPDATE"),
        AwaitGone(G::WaitingPrefab)};
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

}  // namespace

const std::vector<Play>& ScriptedPlay::Plays() {
    using F = main::MainViewModel;
    using G = common::GameViewModel;
    static const std::vector<Play> plays{
        {"lobby", "the road to the lobby: accept the terms, guest login", {}},
        {"lobby-shell",
         "settings, level, achievements and the coin log opened and closed in turn",
         {
             Click(F::TopBarPrefab, "TopBar/BtnMenu"),
             Await(F::SettingPrefab),
             Click(F::SettingPrefab, "Panel/BtnClose"),
             AwaitGone(F::SettingPrefab),
             Click(F::TopBarPrefab, "TopBar/BtnLevel"),
             Await(F::LevelPrefab),
             Click(F::LevelPrefab, "Panel/BtnClose"),
             AwaitGone(F::LevelPrefab),
             Click(F::TopBarPrefab, "TopBar/BtnBankAchiev"),
             Await(F::AchievementPrefab),
             Click(F::AchievementPrefab, "Panel/BtnClose"),
             AwaitGone(F::AchievementPrefab),
             // The coin log opens from the own profile.
             Click(F::TopBarPrefab, "TopBar/Avatar"),
             Await(F::UserInfoPrefab),
             Click(F::UserInfoPrefab, "Panel/BtnLog"),
             AwaitEvent(common::ILogModel::LOG_LIST_UPDATE.name()),
         }},
        {"logout",
         "settings' log-out: the server lets the player go and the login screen comes back",
         {
             Click(F::TopBarPrefab, "TopBar/BtnMenu"),
             Await(F::SettingPrefab),
             Click(F::SettingPrefab, "Panel/Logout"),
             AwaitGone(F::TopBarPrefab),
             Await(F::LoginPrefab),
         }},
        {"profiles",
         "own profile: status Away and an avatar saved; global chat: a line sent and answered",
         {
             Click(F::TopBarPrefab, "TopBar/Avatar"),
             Await(F::UserInfoPrefab),
             Click(F::UserInfoPrefab, "Panel/BtnDropDownStatus"),
             Click(F::UserInfoPrefab, "Panel/PanelStatus/BtnStatusPrefab[2]"),
             Click(F::UserInfoPrefab, "Panel/Avatars/AvatarContent/BtnAvatarPrefab[3]"),
             Click(F::UserInfoPrefab, "Panel/BtnSave"),
             AwaitGone(F::UserInfoPrefab),
             AwaitEvent("main_user_update"),
             Click(F::TopBarPrefab, "TopBar/BtnGlobalChat"),
             Await(F::GlobalChatPrefab),
             Type(F::GlobalChatPrefab, "Panel/InputBar/mSubmitInputField", "Good evening, lobby!"),
             Click(F::GlobalChatPrefab, "Panel/InputBar/BtnSend"),
             AwaitEvent("GLOBALCHAT_UPDATE"),
             AwaitEvent("GLOBALCHAT_UPDATE"),
         }},
        {"report",
         "global chat: a sticker sent; a sender's profile from a line; the player reported",
         // Only players with gems chat: the bank's status comes first.
         SenderProfile({AwaitEvent(common::IBankModel::BANK_UPDATE)},
                       {Click(F::OtherProfilePrefab, "Panel/BtnReport"), Await(F::ReportPrefab),
                        Click(F::ReportPrefab, "Panel/Reasons/Reason1"),
                        Click(F::ReportPrefab, "Panel/BtnReport"), AwaitGone(F::ReportPrefab),
                        AwaitEvent("quick_message")})},
        {"user-info",
         "global chat: a line's avatar opens the users module's pop-up with the player's name",
         {
             // Only players with gems chat: the bank's status comes first.
             AwaitEvent(common::IBankModel::BANK_UPDATE),
             Click(F::TopBarPrefab, "TopBar/BtnGlobalChat"),
             Await(F::GlobalChatPrefab),
             Type(F::GlobalChatPrefab, "Panel/InputBar/mSubmitInputField", "Who rolls tonight?"),
             Click(F::GlobalChatPrefab, "Panel/InputBar/BtnSend"),
             AwaitEvent("GLOBALCHAT_UPDATE"),
             AwaitEvent("GLOBALCHAT_UPDATE"),
             Click(F::GlobalChatPrefab, "Panel/Lines/Content/ChatPrefab_Another[0]/Avatar"),
             Await(account::UsersViewModel::UserInfoPrefab),
             AwaitEvent(account::IUserInfoModel::USER_INFO_UPDATE.name()),
             // Drawn over the lobby's profile of the sender, which opens with it.
             Await(F::OtherProfilePrefab),
         }},
        {"avatar",
         "own profile: the upload button, a photo through the path prompt, Save, the new avatar",
         {
             // Another player's gift arrives as a message box a few seconds in: closed first.
             AwaitEvent("main_message"),
             Click(F::MessagePrefab, "Box/Panel/CloseButton"),
             Click(F::TopBarPrefab, "TopBar/Avatar"),
             Await(F::UserInfoPrefab),
             Click(F::UserInfoPrefab, "Panel/Avatars/BtnUploadAvatar"),
             Await(account::UploaderViewModel::UploaderPrefab),
             Click(account::UploaderViewModel::UploaderPrefab, "Panel/PhotoButton"),
             Await(PhotoPathPrompt::SCREEN),
             Type(PhotoPathPrompt::SCREEN, "Panel/PathField", QUORVA_CLIENT_SAMPLE_PHOTO),
             Click(PhotoPathPrompt::SCREEN, "Panel/BtnOk"),
             AwaitGone(PhotoPathPrompt::SCREEN),
             Snapshot("preview"),
             Click(account::UploaderViewModel::UploaderPrefab, "Panel/SaveButton"),
             AwaitEvent("UPLOAD_AVATAR_SUCCESS"),
             AwaitEvent("main_user_update"),
         }},
        {"roomlist",
         "the game-type screen: tap Tien Len, its rooms arrive in two parts",
         {Click("RoomTypeListPrefab", "List/Content/MobileRoomTypeCellPrefab2/Tile/Button"),
          AwaitEvent("state_show_room_list"), AwaitGone("WaitingPrefab")}},
        {"rooms",
         "Tien Len's level tiles, back, then Dice's full list sorted by players",
         {Click("RoomTypeListPrefab", "List/Content/MobileRoomTypeCellPrefab2[0]/Tile/Button"),
          Await("RoomListPrefab"), AwaitGone("WaitingPrefab"),
          Click("RoomListPrefab", "Panel/BtnClose"), AwaitGone("RoomListPrefab"),
          Click("RoomTypeListPrefab", "List/Content/MobileRoomTypeCellPrefab2[2]/Tile/Button"),
          Await("RoomListPrefab_Ex"), AwaitGone("WaitingPrefab"),
          Click("RoomListPrefab_Ex", "Panel/RoomListObject/SortBar/BtnLimit")}},
        {"browser-lobby",
         "with --platform browser: the browser lobby's Tien Len tile opens the desktop room list",
         {Await("TaskBarPrefab"), AwaitEvent("room_type_update"),
          // The bank screen opens with the lobby in this build: closed first.
          Await("BankPrefab"), Click("BankPrefab", "Panel/BtnClose"), AwaitGone("BankPrefab"),
          Click("TaskBarPrefab", "TaskBar/Center/Rows/Row[0]/Tile[0]/Picture"),
          Await("RoomListPrefab"), AwaitGone("WaitingPrefab")}},
        {"browser-join",
         "with --platform browser: a Tien Len room of the desktop room list joined and shown",
         {Await("TaskBarPrefab"), AwaitEvent("room_type_update"),
          // The bank screen opens with the lobby in this build: closed first.
          Await("BankPrefab"), Click("BankPrefab", "Panel/BtnClose"), AwaitGone("BankPrefab"),
          Click("TaskBarPrefab", "TaskBar/Center/Rows/Row[0]/Tile[0]/Picture"),
          Await("RoomListPrefab"), AwaitGone("WaitingPrefab"),
          Click("RoomListPrefab", "Panel/Scroll/Content/RoomRow[0]"),
          AwaitEvent("room_forward_join"), AwaitGone("RoomListPrefab"), Await(G::GamePrefab),
          AwaitEvent("init_game")}},
        {"browser-texas",
         "with --platform browser: a Texas hold'em room opened at the desktop table",
         {Await("TaskBarPrefab"), AwaitEvent("room_type_update"), Await("BankPrefab"),
          Click("BankPrefab", "Panel/BtnClose"), AwaitGone("BankPrefab"),
          Click("TaskBarPrefab", "TaskBar/Center/Rows/Row[0]/Tile[1]/Picture"),
          Await("RoomListPrefab"), AwaitGone("WaitingPrefab"),
          Click("RoomListPrefab", "Panel/Scroll/Content/RoomRow[0]"),
          AwaitEvent("room_forward_join"), AwaitGone("RoomListPrefab"), Await(G::GamePrefab),
          AwaitEvent("Response_TexasHoldemStatus")}},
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
         common::MainStates::login},
        {"forget-password",
         "from the login screen: an address the server refuses, then one it accepts",
         {Click(F::LoginPrefab, "Form/ForgetPasswordButton"), Await("ForgetPasswordPrefab"),
          Type("ForgetPasswordPrefab", "Panel/Email", "nobody@example.org"),
          Click("ForgetPasswordPrefab", "Panel/SendForgetPasswordButton"),
          AwaitEvent("state_forget_password_error"), AwaitGone("WaitingPrefab"),
          Type("ForgetPasswordPrefab", "Panel/Email", ".uk"),
          Click("ForgetPasswordPrefab", "Panel/SendForgetPasswordButton"),
          AwaitEvent("state_forget_password_success"), AwaitGone("WaitingPrefab")},
         common::MainStates::login},
        {"dice",
         "a public dice table: buy-in, a double-tap bet, a Bet-button bet at 30%, a drag move, "
         "a refused bet, the roll to the settlement",
         EnterDiceRoom({Click(G::GamePrefab, "Bottom/BtnPlay"),
                        Await(G::BuyInPrefab),
                        Click(G::BuyInPrefab, "Panel/BuyButton"),
                        AwaitGone(G::BuyInPrefab),
                        AwaitEvent("dice_message_add_all"),
                        Click(G::GamePrefab, "Boxes/Box8"),
                        Click(G::GamePrefab, "Boxes/Box8"),
                        AwaitEvent("bet_event"),
                        Click(G::GamePrefab, "Bottom/BtnCurrentPercent"),
                        Click(G::GamePrefab, "Bottom/PanelPercent/P2"),
                        Click(G::GamePrefab, "Bottom/BtnBet"),
                        AwaitEvent("bet_event"),
                        Press(G::GamePrefab, "Boxes/Box8"),
                        Hover(G::GamePrefab, "Boxes/Box5"),
                        Hover(G::GamePrefab, "Boxes/Box5"),
                        Hover(G::GamePrefab, "Boxes/Box5"),
                        Release(G::GamePrefab, "Boxes/Box5"),
                        AwaitEvent("move_event"),
                        Snapshot("betting"),
                        Click(G::GamePrefab, "Bottom/BtnBet"),
                        AwaitEvent("error_message"),
                        AwaitEvent("event_user_win")})},
        {"dice-desktop",
         "a dice room switched to the desktop table: buy-in, a deal the server refuses, a bet on "
         "box 4 at 20% twice, a move 7 to 8, a refused bet, the roll to the draw's end",
         EnterDiceRoom(
             {Click(G::RoomFramePrefab, "BtnChangeView"), Await(G::GameViewSwitcherPrefab),
              ScrollEnd(G::GameViewSwitcherPrefab, "Panel/List"),
              Click(G::GameViewSwitcherPrefab, "Panel/List/Content/GameViewCell[2]"),
              AwaitGone(G::GameViewSwitcherPrefab), AwaitEvent("change_view"),
              Await(G::RoomFramePrefab), Await(G::GamePrefab), Await(G::MobileRoomLeave),
              Click(G::GamePrefab, "Controls/BtnBuyIn"), Await(G::BuyInPrefab),
              Click(G::BuyInPrefab, "Panel/BuyButton"), AwaitGone(G::BuyInPrefab),
              // The deal button shows only while the table waits for a dealer: the
              // next game's, once this one is settled, in which Kai deals.
              AwaitEvent("event_user_win"), Click(G::GamePrefab, "Center/BtnDeal"),
              AwaitEvent("dice_message_clear"), Click(G::GamePrefab, "Controls/Percent20"),
              Click(G::GamePrefab, "Boxes/Box4"), AwaitEvent("bet_event"),
              Click(G::GamePrefab, "Controls/BtnBet"),
              // Small holds nothing until another player stakes on it: the move waits.
              AwaitEvent("bet_event"), AwaitEvent("dice_item_7_update"),
              Click(G::GamePrefab, "Controls/BtnMove"), Click(G::GamePrefab, "Boxes/Box7"),
              Click(G::GamePrefab, "Boxes/Box8"), AwaitEvent("move_event"), Snapshot("betting"),
              Click(G::GamePrefab, "Controls/BtnBet"), Click(G::GamePrefab, "Controls/BtnBet"),
              AwaitEvent("error_message"),
              // Stop, the three draws, the draw's end.
              AwaitEvent("state_change"), AwaitEvent("state_change"), AwaitEvent("state_change"),
              AwaitEvent("state_change"), AwaitEvent("state_change")})},
        // The next game has a player dealer, whose total bet covers what the table's pile
        // falls short of, and two room gifts bought elsewhere (one to the dealer).
        {"dice-extras",
         "a dice table's extras: a bet's chips on its box, the settlement paying the own win, "
         "the board's win summary, a room gift, the next game, then the golden pot opened",
         EnterDiceRoom(
             {Click(G::GamePrefab, "Bottom/BtnPlay"), Await(G::BuyInPrefab),
              Click(G::BuyInPrefab, "Panel/BuyButton"), AwaitGone(G::BuyInPrefab),
              AwaitEvent("dice_message_add_all"), Click(G::GamePrefab, "Boxes/Box8"),
              Click(G::GamePrefab, "Boxes/Box8"), AwaitEvent("bet_event"), AwaitEvent("bet_event"),
              Snapshot("chips"), AwaitEvent("show_win_info"), AwaitEvent("dice_message_add_my"),
              AwaitEvent("ROOM_GIFT_UPDATE"), Snapshot("gift"), AwaitEvent("show_win_info"),
              Click(games::dice::DiceViewModel::DiceProgressivePrefab, "Block_1/BtnShowPlayer")})},
        // Scrolled to its end, the switcher shows the desktop table in its third cell and
        // the modern table in the first one, recycled below it. The modern table opens
        // with credit 0, so its percent announcement asks for the buy-in.
        {"dice-modern",
         "a dice room switched to the modern table: buy-in, 30%, a bet on Small twice, the move "
         "Small to Big, move mode chosen on the desktop table, back, a move 2 to 5, the roll",
         EnterDiceRoom(
             {Click(G::RoomFramePrefab, "BtnChangeView"), Await(G::GameViewSwitcherPrefab),
              ScrollEnd(G::GameViewSwitcherPrefab, "Panel/List"),
              Click(G::GameViewSwitcherPrefab, "Panel/List/Content/GameViewCell[0]"),
              AwaitGone(G::GameViewSwitcherPrefab), AwaitEvent("change_view"), Await(G::GamePrefab),
              Await(G::BuyInPrefab), Click(G::BuyInPrefab, "Panel/BuyButton"),
              // Another player's bet: the bets are open (and Bet resets no more).
              AwaitGone(G::BuyInPrefab), AwaitEvent("bet_event"),
              Click(G::GamePrefab, "Bottom/Percent/P30"), Click(G::GamePrefab, "Boxes/Box7"),
              AwaitEvent("bet_event"), Click(G::GamePrefab, "Bottom/BtnBet"),
              AwaitEvent("bet_event"), Click(G::GamePrefab, "Bottom/BtnMove"),
              AwaitEvent("move_event"), Click(G::RoomFramePrefab, "BtnChangeView"),
              Await(G::GameViewSwitcherPrefab), ScrollEnd(G::GameViewSwitcherPrefab, "Panel/List"),
              Click(G::GameViewSwitcherPrefab, "Panel/List/Content/GameViewCell[2]"),
              AwaitGone(G::GameViewSwitcherPrefab), AwaitEvent("change_view"), Await(G::GamePrefab),
              Click(G::GamePrefab, "Controls/BtnMove"), AwaitEvent("action_switch_bet_move_mode"),
              Click(G::RoomFramePrefab, "BtnChangeView"), Await(G::GameViewSwitcherPrefab),
              ScrollEnd(G::GameViewSwitcherPrefab, "Panel/List"),
              Click(G::GameViewSwitcherPrefab, "Panel/List/Content/GameViewCell[0]"),
              AwaitGone(G::GameViewSwitcherPrefab), AwaitEvent("change_view"), Await(G::GamePrefab),
              Click(G::GamePrefab, "Boxes/Box2"), Click(G::GamePrefab, "Boxes/Box5"),
              AwaitEvent("move_event"),
              // The dice land (8), then the settlement's win items.
              AwaitEvent("event_user_win")})},
        {"dice-tour",
         "the tournament room: a bet without credit opens the registration, bought; after the "
         "start the bar's contestants list",
         EnterDiceTourRoom(
             {Click(G::GamePrefab, "Boxes/Box8"), Click(G::GamePrefab, "Boxes/Box8"),
              Await(games::dice::DiceViewModel::TourUserRegisterPrefab), Snapshot("registration"),
              Click(games::dice::DiceViewModel::TourUserRegisterPrefab, "Panel/BuyButton"),
              AwaitGone(games::dice::DiceViewModel::TourUserRegisterPrefab),
              AwaitEvent("clock_play_tour_update"), Snapshot("started"),
              Click(games::dice::DiceViewModel::TourBarPrefab, "Bar/UserListButton"),
              Await(games::dice::DiceViewModel::TourUserListPrefab),
              AwaitEvent("dice_tour_user_list_update")})},
        {"dice-tour-host",
         "signed in as the tournament's host: registration closed and opened, players invited; "
         "back in the room, now waiting: the set-up form, the lobby with its count-down, "
         "registration, the contestants, the start, the stop, the winners and the reset",
         [] {
             using D = games::dice::DiceViewModel;
             constexpr auto C = D::TourControllerPrefab;
             constexpr auto S = D::TourSettingPrefab;
             constexpr auto L = D::TourInitializePrefab;
             constexpr auto R = D::TourUserRegisterPrefab;
             std::vector<PlayStep> steps{Type(F::LoginPrefab, "Form/Username", "tour-host"),
                                         Type(F::LoginPrefab, "Form/Password", "Host1234"),
                                         Click(F::LoginPrefab, "Form/LoginButton")};
             auto add = [&steps](std::vector<PlayStep> more) {
                 steps.insert(steps.end(), more.begin(), more.end());
             };
             add(EnterDiceTourRoom(
                 {Click(D::TourBarPrefab, "Bar/SettingButton"), Await(C),
                  Click(C, "Panel/RegistrationDisableButton"), AwaitEvent("TOUR_ITEM_UPDATE"),
                  Click(C, "Panel/RegistrationEnableButton"), AwaitEvent("TOUR_ITEM_UPDATE"),
                  Snapshot("controls"), Click(C, "Panel/TourInviteButton"),
                  AwaitEvent("main_message"), Click(F::MessagePrefab, "Box/Panel/CloseButton"),
                  Click(C, "Panel/CloseButton"), AwaitGone(C),
                  Click(G::MobileRoomLeave, "Panel/BtnX"), AwaitEvent("ROOM_STOP"),
                  Await("RoomTypeListPrefab")},
                 false));
             // The local server finds the room waiting for a set-up on a second entry.
             add(EnterDiceTourRoom(
                 {Await(D::TourWaitingPrefab), Click(D::TourBarPrefab, "Bar/SettingButton"),
                  Await(S), Click(S, "Panel/Calendar/Field/BtnCalendar"),
                  Click(S, "Panel/Calendar/Panel/Month/Next"),
                  Click(S, "Panel/Calendar/Panel/Grid/Item17"),
                  // An open drop-down lists its options under the screen's root.
                  Click(S, "Panel/HourDropdown/List"), Click(S, "/DropdownList/Option18"),
                  Click(S, "Panel/MinDropdown/List"), Click(S, "/DropdownList/Option2"),
                  Click(S, "Panel/TourTypeDropdown/List"), Click(S, "/DropdownList/Option2"),
                  Snapshot("setting"), Click(S, "Panel/TourInitializeButton"), AwaitGone(S),
                  Await(L), AwaitEvent("clock_start_tour_update"), Snapshot("tour-lobby"),
                  Click(D::TourBarPrefab, "Bar/SettingButton"), Await(C),
                  Click(C, "Panel/RegistrationEnableButton"), AwaitEvent("TOUR_ITEM_UPDATE"),
                  Click(C, "Panel/CloseButton"), AwaitGone(C), Click(L, "Panel/BtnTourUsers"),
                  AwaitEvent("dice_tour_user_list_update"), Snapshot("contestants"),
                  Click(L, "Panel/BtnTourUsers"), Click(L, "Panel/RegisterButton"), Await(R),
                  Click(R, "Panel/BuyButton"), AwaitGone(R),
                  Click(D::TourBarPrefab, "Bar/SettingButton"), Await(C),
                  Click(C, "Panel/TourStartButton"), AwaitGone(L), AwaitEvent("TOUR_ITEM_UPDATE"),
                  Click(C, "Panel/TourStopButton"), Click(C, "Panel/CloseButton"), AwaitGone(C),
                  Await(D::TourShowWinnerPrefab), Snapshot("winners"),
                  Click(D::TourBarPrefab, "Bar/SettingButton"), Await(C),
                  Click(C, "Panel/TourRestButton"), AwaitGone(D::TourShowWinnerPrefab),
                  Await(D::TourWaitingPrefab)},
                 false));
             return steps;
         }(),
         common::MainStates::login},
        {"room-entry", "Dice's full list, a public room, Buy-in: the dialog over the table",
         EnterDiceRoom({Click(G::GamePrefab, "Bottom/BtnPlay"), Await(G::BuyInPrefab)})},
        {"room-buyin",
         "a public dice room: Buy-in (one amount: the step up stays), Buy, then Leave to the game "
         "tiles",
         EnterDiceRoom({Click(G::GamePrefab, "Bottom/BtnPlay"), Await(G::BuyInPrefab),
                        Click(G::BuyInPrefab, "Panel/BtnPlus"),
                        Click(G::BuyInPrefab, "Panel/BuyButton"), AwaitGone(G::BuyInPrefab),
                        Click(G::MobileRoomLeave, "Panel/BtnX"), AwaitEvent("ROOM_STOP"),
                        Await("RoomTypeListPrefab")})},
        {"room-views",
         "a dice room's layout switcher: the clock layout, the switcher again from its frame",
         EnterDiceRoom(
             {Click(G::RoomFramePrefab, "BtnChangeView"), Await(G::GameViewSwitcherPrefab),
              Click(G::GameViewSwitcherPrefab, "Panel/List/Content/GameViewCell[1]"),
              AwaitGone(G::GameViewSwitcherPrefab), AwaitEvent("change_view"),
              Await(G::RoomFramePrefab), Await(G::ChatPrefab),
              Click(G::RoomFramePrefab, "BtnChangeView"), Await(G::GameViewSwitcherPrefab),
              Click(G::GameViewSwitcherPrefab, "Panel/BtnClose"),
              AwaitGone(G::GameViewSwitcherPrefab)})},
        {"room-key",
         "Dice's private room: a wrong key (message box, room closed), then the right key",
         JoinPrivateDiceRoom(
             "wrong-key",
             {AwaitEvent("main_message"), Click(F::MessagePrefab, "Box/Panel/CloseButton")},
             JoinPrivateDiceRoom(
                 "rollers7",
                 {Await(G::GamePrefab), Await(G::MobileRoomLeave), AwaitGone(G::WaitingPrefab)}, {},
                 false))},
        {"room-chat", "a line, the sticker panel and a sticker in a dice room's chat",
         // The room's guest comes and goes a few seconds in: the chat's
         // one-second gap between lines has passed each time.
         EnterDiceRoom(
             {Click(G::MobileRoomBottom, "Panel/BtnRoomChat"), Await(G::ChatPrefab),
              Type(G::ChatPrefab, "InputBar/InputFieldText", "Good evening, table"),
              AwaitEvent("room_user_add"), Click(G::ChatPrefab, "InputBar/BtnSend"),
              AwaitEvent("room_receive_chat"), Click(G::ChatPrefab, "InputBar/BtnEmoticon"),
              AwaitEvent("room_user_remove"),
              Click(G::ChatPrefab, "IconPanel/Grid/Content/GridStickerPrefab[0]/Sticker1"),
              AwaitEvent("room_receive_chat")})},
        {"tienlen-room",
         "Tien Len's level tiles, the first level: a room, its table status, a player sits down",
         {AwaitEvent("main_message"), Click(F::MessagePrefab, "Box/Panel/CloseButton"),
          Click("RoomTypeListPrefab", "List/Content/MobileRoomTypeCellPrefab2[0]/Tile/Button"),
          Await("RoomListPrefab"), AwaitGone("WaitingPrefab"),
          Click("RoomListPrefab", "Panel/Scroll/Content/LevelTile[0]"), Await(G::GamePrefab),
          AwaitEvent("init_game"), Await(G::MobileRoomLeave), AwaitGone(G::WaitingPrefab),
          AwaitEvent("tienlen_sit_down")}},
        {"vip-gift",
         "a Tien Len room: the first of two VIP gifts shown over the table",
         {AwaitEvent("main_message"), Click(F::MessagePrefab, "Box/Panel/CloseButton"),
          Click("RoomTypeListPrefab", "List/Content/MobileRoomTypeCellPrefab2[0]/Tile/Button"),
          Await("RoomListPrefab"), AwaitGone("WaitingPrefab"),
          Click("RoomListPrefab", "Panel/Scroll/Content/LevelTile[0]"), Await(G::GamePrefab),
          Await(G::MobileRoomLeave), AwaitGone(G::WaitingPrefab), Await(G::VipGiftPrefab),
          AwaitEvent("giftvip")}},
        {"room-users",
         "a Tien Len room: a seat's user card, then the list and chat from the bottom bar",
         {AwaitEvent("main_message"), Click(F::MessagePrefab, "Box/Panel/CloseButton"),
          Click("RoomTypeListPrefab", "List/Content/MobileRoomTypeCellPrefab2[0]/Tile/Button"),
          Await("RoomListPrefab"), AwaitGone("WaitingPrefab"),
          Click("RoomListPrefab", "Panel/Scroll/Content/LevelTile[0]"), Await(G::GamePrefab),
          AwaitEvent("init_game"), Await(G::MobileRoomBottom), AwaitGone(G::WaitingPrefab),
          Click(G::GamePrefab, "Slot1/AvatarZone"), Await(G::RoomUserInfoPrefab),
          Click(G::RoomUserInfoPrefab, "Panel/BtnClose"), AwaitGone(G::RoomUserInfoPrefab),
          Click(G::MobileRoomBottom, "Panel/BtnRoomChat"), Await(G::UserListPrefab),
          Await(G::ChatPrefab)}},
        {"tienlen",
         "a Tien Len table: sit, buy in, start, the scripted game with a refused move, the results",
         {AwaitEvent("main_message"), Click(F::MessagePrefab, "Box/Panel/CloseButton"),
          Click("RoomTypeListPrefab", "List/Content/MobileRoomTypeCellPrefab2[0]/Tile/Button"),
          Await("RoomListPrefab"), AwaitGone("WaitingPrefab"),
          Click("RoomListPrefab", "Panel/Scroll/Content/LevelTile[0]"), Await(G::GamePrefab),
          AwaitEvent("init_game"), AwaitGone(G::WaitingPrefab), AwaitEvent("tienlen_sit_down"),
          // The room's two VIP gifts are closed as they come.
          Click(G::VipGiftPrefab, "Panel/Card/BtnClose"),
          Click(G::VipGiftPrefab, "Panel/Card/BtnClose"), Click(G::GamePrefab, "Slot0/AvatarZone"),
          AwaitEvent("tienlen_sit_down"), Await(G::BuyInPrefab),
          Click(G::BuyInPrefab, "Panel/BuyButton"), AwaitEvent("tienlen_buyin"),
          AwaitGone(G::BuyInPrefab), Click(G::GamePrefab, "PlayButton"),
          AwaitEvent("tienlen_deal_card"), AwaitEvent("tienlen_step_info"),
          // The lead: the three of spades the table forces.
          Click(G::GamePrefab, "HandCardHolder/card_30_slot_0"), Click(G::GamePrefab, "MoveButton"),
          AwaitEvent("tienlen_step_info"), AwaitEvent("tienlen_step_info"),
          AwaitEvent("tienlen_step_info"), Snapshot("play"),
          // A five the server refuses: the table takes it back.
          Click(G::GamePrefab, "HandCardHolder/card_53_slot_0"), Click(G::GamePrefab, "MoveButton"),
          AwaitEvent("tienlen_can_not_move"), Click(G::GamePrefab, "HandCardHolder/card_63_slot_0"),
          Click(G::GamePrefab, "MoveButton"), AwaitEvent("tienlen_step_info"),
          AwaitEvent("tienlen_step_info"), AwaitEvent("tienlen_step_info"),
          // A new round, led with four tens: a hot group.
          Click(G::GamePrefab, "HandCardHolder/card_100_slot_0"),
          Click(G::GamePrefab, "HandCardHolder/card_101_slot_0"),
          Click(G::GamePrefab, "HandCardHolder/card_102_slot_0"),
          Click(G::GamePrefab, "HandCardHolder/card_103_slot_0"),
          Click(G::GamePrefab, "MoveButton"), AwaitEvent("tienlen_wininfo"),
          AwaitEvent("tienlen_money_streaming"), AwaitEvent("tienlen_hold_credit_info"),
          Snapshot("results"), AwaitEvent("tienlen_game_state_changed"),
          Click(G::MobileRoomLeave, "Panel/BtnX"), AwaitEvent("ROOM_STOP"),
          Await("RoomTypeListPrefab")}},
        {"tienlen-desktop",
         "a Tien Len room switched to the desktop table: sit, buy in, start, the scripted game",
         Steps(
             {EnterTienLenRoom(),
              SwitchTienLenTable("Panel/List/Content/GameViewCell[1]"),
              {Click(G::GamePrefab, "Slot0/Seat/AvatarZone"), AwaitEvent("tienlen_sit_down"),
               Await(G::BuyInPrefab), Click(G::BuyInPrefab, "Panel/BuyButton"),
               AwaitEvent("tienlen_buyin"), AwaitGone(G::BuyInPrefab),
               Click(G::GamePrefab, "PlayButton"), AwaitEvent("tienlen_deal_card"),
               AwaitEvent("tienlen_step_info"),
               Click(G::GamePrefab, "Slot0/Cards/ID: 30, Index: 3, Attribute: 0"),
               Click(G::GamePrefab, "MoveButton"), AwaitEvent("tienlen_step_info"),
               AwaitEvent("tienlen_step_info"), AwaitEvent("tienlen_step_info"), Snapshot("play")},
              TienLenTableGameEnd()})},
        {"tienlen-modern",
         "a Tien Len game led on the phone table, switched to the modern table, played to its end",
         Steps({EnterTienLenRoom(),
                {Click(G::GamePrefab, "Slot0/AvatarZone"), AwaitEvent("tienlen_sit_down"),
                 Await(G::BuyInPrefab), Click(G::BuyInPrefab, "Panel/BuyButton"),
                 AwaitEvent("tienlen_buyin"), AwaitGone(G::BuyInPrefab),
                 Click(G::GamePrefab, "PlayButton"), AwaitEvent("tienlen_deal_card"),
                 AwaitEvent("tienlen_step_info"),
                 Click(G::GamePrefab, "HandCardHolder/card_30_slot_0"),
                 Click(G::GamePrefab, "MoveButton"), AwaitEvent("tienlen_step_info")},
                SwitchTienLenTable("Panel/List/Content/GameViewCell[2]"),
                {Snapshot("switched"), AwaitEvent("tienlen_step_info"),
                 AwaitEvent("tienlen_step_info"), Snapshot("play")},
                TienLenTableGameEnd()})},
        {"tienlen-gifts",
         "a Tien Len table: the scripted game up to its quick gift, the jackpot panel opened",
         {AwaitEvent("main_message"),
          Click(F::MessagePrefab, "Box/Panel/CloseButton"),
          Click("RoomTypeListPrefab", "List/Content/MobileRoomTypeCellPrefab2[0]/Tile/Button"),
          Await("RoomListPrefab"),
          AwaitGone("WaitingPrefab"),
          Click("RoomListPrefab", "Panel/Scroll/Content/LevelTile[0]"),
          Await(G::GamePrefab),
          AwaitEvent("init_game"),
          AwaitGone(G::WaitingPrefab),
          AwaitEvent("tienlen_sit_down"),
          Click(G::VipGiftPrefab, "Panel/Card/BtnClose"),
          Click(G::VipGiftPrefab, "Panel/Card/BtnClose"),
          Click(G::GamePrefab, "Slot0/AvatarZone"),
          AwaitEvent("tienlen_sit_down"),
          Await(G::BuyInPrefab),
          Click(G::BuyInPrefab, "Panel/BuyButton"),
          AwaitEvent("tienlen_buyin"),
          AwaitGone(G::BuyInPrefab),
          Click(G::GamePrefab, "PlayButton"),
          AwaitEvent("tienlen_deal_card"),
          AwaitEvent("giftquick"),
          Click(G::GamePrefab, "Progressive/BtnOpen"),
          AwaitEvent("ROOM_GIFT_UPDATE")}},
        {"room-balloon", "a dice room: a line in the balloon, the list and chat, a row's profile",
         // DeReDe's line arrives 2.5 s after the join, while the panel is closed.
         EnterDiceRoom(
             {AwaitEvent("room_receive_chat"), Await(G::MobileRoomBottom),
              Click(G::MobileRoomBottom, "Panel/BtnRoomChat"), Await(G::UserListPrefab),
              Await(G::ChatPrefab), Click(G::UserListPrefab, "Users/Content/UserListItem[0]/Row"),
              Await(F::OtherProfilePrefab), Await(account::UsersViewModel::UserInfoPrefab),
              Click(account::UsersViewModel::UserInfoPrefab, "Panel/closeButton"),
              AwaitGone(account::UsersViewModel::UserInfoPrefab),
              Click(F::OtherProfilePrefab, "Panel/BtnClose"), AwaitGone(F::OtherProfilePrefab)})},
        {"bonus", "the lobby's bonus button opens the wheel; the free spin stops on the won prize",
         // The stop takes 4 s; the prize reaches the bank 5 s after the reply.
         FreeSpin({AwaitEvent(common::IBankModel::BANK_UPDATE)})},
        {"bonus-refusals",
         "after a free spin: the button counts down, a quick spin is refused for want of "
         "coins, then by the server",
         FreeSpin({Click(economy::BonusViewModel::BonusPrefab, "Panel/CloseButton"),
                   AwaitGone(economy::BonusViewModel::BonusPrefab), Snapshot("countdown"),
                   Click("BonusButtonPrefab", "Button"),
                   Await(economy::BonusViewModel::BonusPrefab),
                   Click(economy::BonusViewModel::BonusPrefab, "Panel/BtnQuickSpin"),
                   AwaitEvent("quick_message"), AwaitEvent(common::IBankModel::BANK_UPDATE),
                   Click(economy::BonusViewModel::BonusPrefab, "Panel/BtnQuickSpin"),
                   AwaitEvent("state_spin_error")})},
        {"friends-core",
         "the friends module's list and the server's friend events, nothing drawn",
         {AwaitEvent("UPDATE_FRIEND_ITEM")}},
        {"friends", "the friends button opens the window; the Pending tab with its requests",
         FriendsWindow({})},
        {"friends-deny-all",
         "the friends window's Pending tab: deny all, confirmed, the tab empties of requests",
         FriendsWindow({Click("FriendPrefab", "Panel/ListPanel/TitleBar/DenyAll"),
                        Await("FriendConfirmPrefab"), Click("FriendConfirmPrefab", "Panel/BtnOk"),
                        AwaitEvent("state_deny_all_friend_request_success"),
                        AwaitGone("WaitingPrefab")})},
        {"friend-chat",
         "a friend's private chat from the list: two pages read, a line and a sticker sent, the "
         "replies shown; a public line",
         {AwaitEvent("main_message"),
          Click(F::MessagePrefab, "Box/Panel/CloseButton"),
          Click("FriendButtonPrefab", "Button"),
          Await("FriendPrefab"),
          Click("FriendPrefab", "Panel/ListPanel/List/Content/FriendItem[0]"),
          Await("FriendChatPrefab"),
          AwaitEvent("CHAT_LIST_ADD_RANGE"),
          Click("FriendChatPrefab", "Lines/Content/Load_More"),
          AwaitEvent("CHAT_LIST_ADD_RANGE"),
          Type("FriendChatPrefab", "InputBar/mSubmitInputField", "On my way <emoticon-1_02>"),
          Click("FriendChatPrefab", "InputBar/BtnSend"),
          AwaitEvent("CHAT_LIST_ADD"),
          AwaitEvent("CHAT_LIST_ADD"),
          Click("FriendChatPrefab", "InputBar/BtnEmoticon"),
          Click("FriendChatPrefab", "IconPanel/Grid/Content/GridStickerPrefab[0]/Sticker1"),
          AwaitEvent("CHAT_LIST_ADD"),
          AwaitEvent("CHAT_LIST_ADD"),
          Type("FriendChatPrefab", "InputBar/mSubmitInputField", "!Anyone for a round?"),
          Click("FriendChatPrefab", "InputBar/BtnSend"),
          AwaitEvent("GLOBALCHAT_UPDATE")}},
        {"friend-card",
         "a friend's chat from the list, then the friend's card from the control bar",
         {AwaitEvent("main_message"), Click(F::MessagePrefab, "Box/Panel/CloseButton"),
          Click("FriendButtonPrefab", "Button"), Await("FriendPrefab"),
          Click("FriendPrefab", "Panel/ListPanel/List/Content/FriendItem[0]"),
          Await("FriendControlBarPrefab"), Click("FriendControlBarPrefab", "Buttons/BtnDetail"),
          Await("FriendDetailPrefab")}},
        {"friend-accept",
         "the friends window's Pending tab: a request's card, accepted; the new friend's chat",
         FriendsWindow({Click("FriendPrefab", "Panel/ListPanel/List/Content/FriendItem[0]"),
                        Await("FriendDetailPrefab"),
                        Click("FriendDetailPrefab", "Relation/Buttons/BtnAccept"),
                        AwaitEvent("state_accept_friend_request_success"),
                        Await("FriendChatPrefab")})},
        {"friend-follow",
         "a friend's chat from the list, then the control bar's follow: the friend's dice room",
         {AwaitEvent("main_message"), Click(F::MessagePrefab, "Box/Panel/CloseButton"),
          Click("FriendButtonPrefab", "Button"), Await("FriendPrefab"),
          // Mira, then Lena, who sits in a dice room.
          Click("FriendPrefab", "Panel/ListPanel/List/Content/FriendItem[1]"),
          Await("FriendControlBarPrefab"), AwaitEvent("state_get_message_list_success"),
          AwaitGone(G::WaitingPrefab), Click("FriendControlBarPrefab", "Buttons/BtnWhere"),
          AwaitGone("FriendPrefab"), Await(G::GamePrefab), Await(G::MobileRoomLeave),
          AwaitGone(G::WaitingPrefab)}},
        {"user-search",
         "the friends window's search: the sample text, the next pages loaded, a found user's "
         "card beside the results",
         SearchUsers({ScrollEnd(kResults, "Results/List"), Click(kResults, kLoadMore),
                      AwaitEvent("SEARCH_USER_LIST_LOAD_MORE_DATA"), AwaitGone(G::WaitingPrefab),
                      ScrollEnd(kResults, "Results/List"), Click(kResults, kLoadMore),
                      AwaitEvent("SEARCH_USER_LIST_LOAD_MORE_DATA"), AwaitGone(G::WaitingPrefab),
                      ScrollEnd(kResults, "Results/List"),
                      Click(kResults, "Results/List/Content/UserItem[1]"),
                      AwaitEvent("Friend_User_Info")})},
        {"user-search-friends",
         "the search: a friend request to a found player, an online search, a found friend's "
         "chat from the card",
         SearchUsers(
             {Click(kResults, "Results/List/Content/UserItem[1]"),
              Click(kResults, "Card/Relation/Buttons/BtnFriendRequest"),
              AwaitEvent("state_send_friend_request_success"), AwaitGone(kResults),
              AwaitGone(G::WaitingPrefab),
              Click("FriendPrefab", "Panel/Header/SearchUserPlace/BtnSearchOnline"),
              Await(kResults), AwaitEvent("SEARCH_USER_LIST_UPDATE"), AwaitGone(G::WaitingPrefab),
              Click(kResults, "Card/Relation/Buttons/BtnPrivateChat"), Await("FriendChatPrefab")})},
        {"bank", "the bank's status and another player's gift; gems given from a sender's profile",
         SenderProfile({AwaitEvent("state_show"), AwaitEvent("main_message"),
                        Click(F::MessagePrefab, "Box/Panel/CloseButton")},
                       {Click(F::OtherProfilePrefab, "Panel/BtnGive"), Await("BankGivePrefab"),
                        Click("BankGivePrefab", "Panel/BtnTab"), Snapshot("give"),
                        Click("BankGivePrefab", "Panel/BtnSend"), AwaitEvent("main_message")})},
        {"slots",
         "the slot machine: a spin per bet level, an early stop, three auto-spins, the big win, "
         "a refused spin and the buy-in, then a presented line win; two room gifts fly first",
         EnterSlotMachine({AwaitEvent("ROOM_GIFT_UPDATE"),
                           AwaitEvent("ROOM_GIFT_UPDATE"),
                           Hold("0.5"),
                           Snapshot("gift"),
                           Click(G::GamePrefab, "Controls/Bets/BtnX1"),
                           AwaitEvent("slot_progressive_update"),
                           Click(G::GamePrefab, "Controls/Bets/BtnX3"),
                           AwaitEvent("slot_progressive_update"),
                           Click(G::GamePrefab, "Controls/Bets/BtnMax"),
                           AwaitEvent("slot_progressive_update"),
                           Click(G::GamePrefab, "Controls/BtnSpin"),
                           Snapshot("rolling"),
                           AwaitEvent("slot_visible_reel_update"),
                           Click(G::GamePrefab, "Controls/BtnSpin"),
                           AwaitEvent("slot_progressive_update"),
                           Click(G::GamePrefab, "Controls/BtnAutoSpin"),
                           Click(G::GamePrefab, "Controls/BtnSpin"),
                           AwaitEvent("progressive_win_event"),
                           Click(G::GamePrefab, "Controls/BtnAutoSpin"),
                           Click(G::GamePrefab, "Controls/BtnSpin"),
                           AwaitEvent("slot_progressive_update"),
                           Snapshot("bigwin"),
                           Click(G::GamePrefab, "Controls/BtnSpin"),
                           Await(G::BuyInPrefab),
                           Click(G::BuyInPrefab, "Panel/BuyButton"),
                           AwaitGone(G::BuyInPrefab),
                           Click(G::GamePrefab, "Controls/BtnSpin"),
                           AwaitEvent("slot_progressive_update")})},
        // The slot room switched to the desktop layout and back: the desktop spins are at the
        // top level, and each layout's screen is drawn from the room's models at the switch.
        {"slots-desktop",
         "the slot machine switched to the desktop layout: two spins, the machine list opened "
         "and closed, the phone layout and the desktop again, a spin's result",
         EnterSlotMachine(Steps(
             {SwitchSlotLayout("Panel/List/Content/GameViewCell[1]"),
              {Click(G::GamePrefab, "Buttons/BtnSpin"), AwaitEvent("slot_progressive_update"),
               Click(G::GamePrefab, "Buttons/BtnSpin"), AwaitEvent("slot_progressive_update"),
               Click(G::GamePrefab, "Buttons/BtnMachines"), AwaitEvent("slot_machine_list_update"),
               Hold("0.3"), Snapshot("machines"), Click("SlotMachineListPrefab", "Panel/BtnClose"),
               AwaitGone("SlotMachineListPrefab")},
              SwitchSlotLayout("Panel/List/Content/GameViewCell[0]"),
              SwitchSlotLayout("Panel/List/Content/GameViewCell[1]"),
              {Click(G::GamePrefab, "Buttons/BtnSpin"), AwaitEvent("slot_progressive_update"),
               Hold("5.5")}}))},
        // The second slot room's bonus on the desktop layout: three picks on the board, each
        // free spin from the start-bonus button, a refused call and Big again, the collect.
        {"slots-desktop-bonus",
         "the slot bonus on the desktop layout: three cards, five free spins, the gamble and "
         "the bonus end",
         EnterSlotMachine(
             Steps({SwitchSlotLayout("Panel/List/Content/GameViewCell[1]"),
                    {Click(G::GamePrefab, "Buttons/BtnSpin"), Await("BonusCardPrefab"),
                     Click("BonusCardPrefab", "Panel/Cards/Card3"),
                     AwaitEvent("slot_bonus_choose_update"),
                     Click("BonusCardPrefab", "Panel/Cards/Card8"),
                     AwaitEvent("slot_bonus_choose_update"),
                     Click("BonusCardPrefab", "Panel/Cards/Card12"),
                     AwaitEvent("slot_bonus_choose_update"), Snapshot("cards"),
                     Await("BonusPrefab"), Snapshot("freespins")},
                    DesktopFreeSpins(5),
                    {Await("DoubleDownPrefab"), Click("DoubleDownPrefab", "Panel/BtnBig"),
                     AwaitEvent("double_down_fail"), Click("DoubleDownPrefab", "Panel/BtnBig"),
                     AwaitEvent("slot_progressive_update"), Snapshot("gamble"),
                     Click("DoubleDownPrefab", "Panel/BtnBonusEnd"), Await("BonusEndPrefab"),
                     AwaitEvent("state_change"), Hold("0.3")}}),
             true)},
        // The second slot room's machine: a spin into the bonus, three picks, the free spins,
        // a refused call, Big, the collect at the triple offer; then another player's machine
        // from the list (her spins, one stopped early) and back with the prompt.
        {"slots-bonus",
         "the slot bonus: three cards, the free spins, the gamble; then watching another "
         "player's machine from the machine list and coming back",
         EnterSlotMachine({Click(G::GamePrefab, "Controls/BtnSpin"),
                           Await("BonusCardPrefab"),
                           Click("BonusCardPrefab", "Panel/Cards/Card3"),
                           AwaitEvent("slot_bonus_choose_update"),
                           Click("BonusCardPrefab", "Panel/Cards/Card8"),
                           AwaitEvent("slot_bonus_choose_update"),
                           Click("BonusCardPrefab", "Panel/Cards/Card12"),
                           AwaitEvent("state_change"),
                           AwaitEvent("slot_progressive_update"),
                           Snapshot("cards"),
                           Await("BonusPrefab"),
                           Click("BonusPrefab", "BtnStart"),
                           AwaitEvent("progressive_win_event"),
                           Await("DoubleDownPrefab"),
                           Click("DoubleDownPrefab", "Panel/BtnBig"),
                           AwaitEvent("double_down_fail"),
                           Click("DoubleDownPrefab", "Panel/BtnBig"),
                           AwaitEvent("slot_bonus_update"),
                           Snapshot("gamble"),
                           AwaitEvent("slot_progressive_update"),
                           Click("DoubleDownPrefab", "Panel/BtnChicken"),
                           Await("BonusEndPrefab"),
                           AwaitEvent("state_change"),
                           AwaitEvent("state_change"),
                           Click(G::GamePrefab, "Side/BtnMachine"),
                           AwaitEvent("slot_machine_list_update"),
                           Snapshot("machines"),
                           Click("SlotMachineListPrefab", "Machine/List/Content/Row_2"),
                           Await("SlotSpectatorPrefab"),
                           AwaitEvent("user_stop_spin"),
                           Snapshot("watching"),
                           Click("SlotStopWatchingPrefab", "Back"),
                           AwaitGone("SlotSpectatorPrefab"),
                           Await(G::GamePrefab)},
                          true)},
        // Mira's private rose (the first thrown item of the private list) is booked, comes
        // back as 211 and flies from the own avatar to hers; closed, it hands the turn to a
        // stranger's fireworks.
        {"gifts", "the gift shop from a sender's profile, a rose sent and played in the lobby",
         SenderProfile({AwaitEvent("state_show"), AwaitEvent("main_message"),
                        Click(F::MessagePrefab, "Box/Panel/CloseButton")},
                       {Click(F::OtherProfilePrefab, "Panel/BtnGift"),
                        Await(economy::ShopViewModel::GiftShopPrefab), Snapshot("shop"),
                        Click(economy::ShopViewModel::GiftShopPrefab,
                              "Panel/Columns/Private/List/Content/ThrowGiftItemPrefab[0]/Tile/"
                              "BtnSend"),
                        AwaitEvent("PLAY_GIFT"), Snapshot("playing"),
                        Click(economy::ShopViewModel::GlobalGiftPrefab, "BtnClose"),
                        AwaitEvent("PLAY_GIFT")})},
        {"texas-room", "Texas hold'em's first level: a room, the status of a waiting table",
         EnterTexasRoom("Panel/Scroll/Content/LevelTile[0]")},
        // Level two's hand is at the own turn: 2,500 to call. The call is shown at
        // once, then the server's step hands the turn on.
        {"texas-turn",
         "Texas hold'em's second level: the own turn with the raise slider, then a call",
         EnterTexasRoom(
             "Panel/Scroll/Content/LevelTile[1]",
             {Snapshot("turn"), Click(common::GameViewModel::GamePrefab, "GroupBtnAction/BtnCheck"),
              AwaitEvent("event_step_info")})},
        // Level two's hand: the own second hole card shielded, the flop and a bot's quick
        // gift to the player, a bots' VIP gift closed, then a peek at Theo's card, turned over.
        {"texas-extras", "Texas hold'em's second level: a shield, a bot's gift, then a peek",
         EnterTexasRoom("Panel/Scroll/Content/LevelTile[1]",
                        {Click(common::GameViewModel::GamePrefab, "Seat0/BigCards/BtnBigCard"),
                         Await(common::GameViewModel::TexasShieldPrefab), Snapshot("shield"),
                         Click(common::GameViewModel::TexasShieldPrefab, "Panel/Cards/BtnCard2"),
                         AwaitGone(common::GameViewModel::TexasShieldPrefab),
                         AwaitEvent("giftquick"), Snapshot("gift"), AwaitEvent("giftvip"),
                         Click(common::GameViewModel::VipGiftPrefab, "Panel/Card/BtnClose"),
                         Click(common::GameViewModel::GamePrefab, "Seat8/MiniCards/BtnSmallCard"),
                         Await(common::GameViewModel::TexasEyePrefab),
                         Click(common::GameViewModel::TexasEyePrefab, "Panel/BtnCard"),
                         AwaitEvent("UPDATE")})},
        // Level one's scripted hand; each of the guest's turns is the third or fourth
        // step after the bet before it.
        {"texas",
         "Texas hold'em's first level: sit, buy in, start, call, check, a refused raise, call, "
         "a half-pot bet, check, the showdown of two pots, then Leave",
         EnterTexasRoom("Panel/Scroll/Content/LevelTile[0]", TexasHand())},
        // The second status request (the desktop table's) seats the bot Mira at server
        // seat 4; the player takes client seat 1 and buys in, then stands up.
        {"texas-desktop",
         "Texas hold'em's first level at the desktop table: a bot sits, a seat taken, the "
         "buy-in, then a stand-up",
         EnterTexasRoom(
             "Panel/Scroll/Content/LevelTile[0]",
             {Click(G::GamePrefab, "BtnChangeView"), Await(G::GameViewSwitcherPrefab),
              Click(G::GameViewSwitcherPrefab, "Panel/List/Content/GameViewCell[1]"),
              AwaitGone(G::GameViewSwitcherPrefab), AwaitEvent("change_view"), Await(G::GamePrefab),
              AwaitEvent("Response_TexasHoldemStatus"), AwaitEvent("View_Player_SitDown"),
              Click(G::GamePrefab, "Seat1/BtnAvatar"), Await(G::BuyInPrefab),
              Click(G::BuyInPrefab, "Panel/BuyButton"), AwaitGone(G::BuyInPrefab),
              AwaitEvent("View_Player_UpdateMoney"), Snapshot("seated"),
              Click(G::GamePrefab, "MoneyPanel/BtnStandUp"), AwaitEvent("View_Player_StandUp")})},
        {"texas-desktop-hand",
         "Texas hold'em's third level at the desktop table: sit at seat 3, buy in, start, a "
         "slider raise, a call, check-fold, a layout switch mid-hand, the showdown of two pots",
         EnterTexasRoom("Panel/Scroll/Content/LevelTile[2]", TexasDesktopHand())},
        // The stage follows the scenario: 161, 162, 163, 160 after the status reply.
        {"videochat-room",
         "the video chat tile's full list, a room: the stage follows the script, then Leave",
         {AwaitEvent("main_message"), Click(F::MessagePrefab, "Box/Panel/CloseButton"),
          // Video Chat, the fifth tile, comes into view as the list's last
          // shown row once the list scrolls to its end.
          ScrollEnd("RoomTypeListPrefab", "List"),
          Click("RoomTypeListPrefab", "List/Content/MobileRoomTypeCellPrefab2[3]/Tile/Button"),
          Await("RoomListPrefab_Ex"), AwaitGone("WaitingPrefab"),
          Click("RoomListPrefab_Ex", "Panel/RoomListObject/Scroll/Content/RoomRow[0]"),
          AwaitEvent("start_view"), Await(G::GamePrefab), Await(G::MobileRoomLeave),
          AwaitGone(G::WaitingPrefab), AwaitEvent("action_state_change"),
          AwaitEvent("action_state_change"), AwaitEvent("action_state_change"),
          AwaitEvent("action_state_change"), Snapshot("room"),
          Click(G::MobileRoomLeave, "Panel/BtnX"), AwaitEvent("ROOM_STOP"),
          Await("RoomTypeListPrefab")}},
        // Two players in one call: the singer takes the open stage with the test camera
        // (--camera test), the watcher sees and hears it; the singer's Stop ends both.
        {"videochat-sing",
         "as the player singer: the open stage taken with the camera, held 20 s, then Stop",
         EnterOpenStage("singer", {Hold("3"), Click(G::GamePrefab, "Stage/Controls/StartButton"),
                                   AwaitEvent("state_webcam_success"), Hold("20"), Snapshot(""),
                                   Click(G::GamePrefab, "Stage/Controls/StopButton"),
                                   AwaitEvent("state_waiting")}),
         common::MainStates::login},
        {"videochat-watch", "as the player watcher: the open stage watched until the singer stops",
         EnterOpenStage("watcher", {AwaitDrawn(G::GamePrefab, "Stage/Video", "2"), Snapshot(""),
                                    AwaitEvent("state_waiting")}),
         common::MainStates::login},
        // Kai is live for about 3 s of every 15: the first live stage meets the
        // own credit 0 (the buy-in opens), the next one takes a gift.
        {"videochat-gifts",
         "a video chat room's gift with no credit opens the buy-in; bought in, a gift is sent; "
         "the settings",
         {AwaitEvent("main_message"), Click(F::MessagePrefab, "Box/Panel/CloseButton"),
          ScrollEnd("RoomTypeListPrefab", "List"),
          Click("RoomTypeListPrefab", "List/Content/MobileRoomTypeCellPrefab2[3]/Tile/Button"),
          Await("RoomListPrefab_Ex"), AwaitGone("WaitingPrefab"),
          Click("RoomListPrefab_Ex", "Panel/RoomListObject/Scroll/Content/RoomRow[0]"),
          AwaitEvent("start_view"), Await(G::GamePrefab), AwaitGone(G::WaitingPrefab),
          AwaitEvent("state_webcam_success"), Click(G::GamePrefab, "Bar/GiftButton1"),
          Await(G::BuyInPrefab), Click(G::BuyInPrefab, "Panel/BuyButton"),
          AwaitGone(G::BuyInPrefab), AwaitEvent("user_update_credit"),
          AwaitEvent("state_webcam_success"), Click(G::GamePrefab, "Bar/GiftButton2"),
          AwaitEvent("Show_Gift_To_Singer"),
          // The like panel's tap plays its burst again.
          Click(G::GamePrefab, "Likes/LikeAndGiftPrefab/Panel"), Snapshot(""),
          Click(G::GamePrefab, "Bar/SettingButton"), Await("VideoChatSettingPrefab"),
          Snapshot("settings"), Click("VideoChatSettingPrefab", "Panel/CloseButton"),
          AwaitGone("VideoChatSettingPrefab")}},
        // The own account "host" owns Music Night and is one of its hosts: each
        // settings action closes the screen, so it opens again for the next.
        {"videochat-host",
         "as the player host: the time limit, the room settings, a host added, a user forced "
         "out and the invitation from the settings; the settings with the lists",
         VideoChatHostSteps(), common::MainStates::login},
        // Run beside another program's videochat-host: its invitation is the
        // first global chat line this guest gets.
        {"videochat-invited",
         "a guest in the lobby until another player's global chat line (an invitation) arrives",
         {AwaitEvent("public_message")}},
        // The shop lists coin products first: 1M (money), 50M (gems), 2M (in-game), then
        // the gem packs: 100 (coins), 500 (money).
        {"shop", "top-bar shop button, a gem pack bought with coins; the bank shows the new gems",
         BuyInShop("Panel/List/Content/ProductItemPrefab[3]/Tile/Buy",
                   {AwaitEvent("quick_message"), AwaitGone("WaitingPrefab")})},
        {"shop-open",
         "the shop opened from the top bar over the lobby",
         {AwaitEvent("main_message"), Click(F::MessagePrefab, "Box/Panel/CloseButton"),
          Click(F::TopBarPrefab, "TopBar/BtnCoin"), Await(economy::ShopViewModel::ShopPrefab)}},
        {"shop-web", "a money pack paid on the web: the payment link opens the local payment page",
         BuyInShop("Panel/List/Content/ProductItemPrefab[0]/Tile/Buy",
                   {AwaitEvent("state_purchase_success"), AwaitGone("WaitingPrefab")})},
        {"shop-store",
         "with --platform android --store scripted: a coin pack bought in the phone store",
         BuyInShop("Panel/List/Content/ProductItemPrefab[0]/Tile/Buy",
                   {AwaitEvent("main_message"), AwaitGone("WaitingPrefab")})},
        {"shop-store-sent",
         "with --platform android --store scripted: a coin pack paid, ends once its booking is out",
         BuyInShop("Panel/List/Content/ProductItemPrefab[0]/Tile/Buy",
                   {AwaitEvent("state_internal_purchase")})},
        {"shop-resend",
         "with --platform android --store scripted: a kept store purchase booked at the start",
         {AwaitEvent("state_internal_purchase_success")}},
    };
    return plays;
}

using common::MainStates;

const std::vector<ScriptedPlay::RoadStep>& ScriptedPlay::Road() {
    using F = main::MainViewModel;
    static const std::vector<RoadStep> road{
        {common::MainStates::connect, F::ConnectPrefab, "ConnectButton"},
        {common::MainStates::login, F::LoginPrefab, "Form/GuestLoginButton"},
    };
    return road;
}

const Play* ScriptedPlay::Find(std::string_view name) {
    const auto& plays = Plays();
    const auto it =
        std::find_if(plays.begin(), plays.end(), [&](const Play& p) { return p.name == name; });
    return it == plays.end() ? nullptr : &*it;
}

std::string ScriptedPlay::Names() {
    std::string names;
    for (const auto& play : Plays()) {
        names += (names.empty() ? "" : ", ") + std::string(play.name);
    }
    return names;
}

std::string ScriptedPlay::Help() {
    std::string help = "plays (--play NAME):\n";
    for (const auto& play : Plays()) {
        std::string name(play.name);
        name.resize(std::max<std::size_t>(name.size() + 1, 24), ' ');
        help += "  " + name + std::string(play.summary) + "\n";
    }
    return help;
}

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const auto* at = object.parent(); at != nullptr; at = at->parent()) {
        path = at->name() + "/" + path;
    }
    return path;
}

namespace {
// Tweens of a screen just opened run for half a second.
constexpr auto kSnapshotSettle = std::chrono::seconds(1);

std::chrono::duration<double> secondsOf(std::string_view text) {
    return std::chrono::duration<double>(std::strtod(std::string(text).c_str(), nullptr));
}
}  // namespace

struct ScriptedPlay::Seen {
    std::vector<std::string> events;
    // Since when, and from which picture on, an awaited video image shows frames.
    std::optional<Clock::time_point> drawnSince;
    std::uint64_t drawnRevision = 0;
    // The awaited screen as last found: it counts as up from the next frame
    // on, once it has been laid out.
    const engine::GameObject* awaited = nullptr;
};

ScriptedPlay::ScriptedPlay(engine::Scene& scene, ui::EventSystem& events,
                           std::shared_ptr<common::IContextModel> contexts, const Play& play)
    : scene_(scene),
      events_(events),
      contexts_(std::move(contexts)),
      play_(play),
      seen_(std::make_shared<Seen>()) {}

ScriptedPlay::~ScriptedPlay() = default;

void ScriptedPlay::act(common::MainStates state) {
    hookEvents();
    if (state != state_) {
        state_ = state;
        roadDone_ = false;
    }
    pending_.clear();
    if (roadDone_ || state == play_.start) {
        return;
    }
    for (const auto& step : Road()) {
        if (step.state != state) {
            continue;
        }
        pending_ = std::string(step.screen) + "/" + std::string(step.element);
        if (tryStep(Click(step.screen, step.element))) {
            roadDone_ = true;
            pending_.clear();
        }
        return;
    }
}

void ScriptedPlay::advance() {
    hookEvents();
    if (!started_) {
        started_ = true;
        progressed_ = Clock::now();
        seen_->events.clear();
    }
    pending_.clear();
    while (!done()) {
        const auto& step = play_.steps[next_];
        if (!tryStep(step)) {
            pending_ = std::string(step.screen);
            if (!step.element.empty()) {
                pending_ += "/" + std::string(step.element);
            }
            return;
        }
        ++next_;
        progressed_ = Clock::now();
        if (step.act == PlayStep::Act::Await) {
            return;  // a screen's mediator registers at its first frame: act after it
        }
        if (step.act == PlayStep::Act::Press || step.act == PlayStep::Act::Hover) {
            return;  // a held pointer is seen by the frames (and fixed steps) in between
        }
    }
}

engine::GameObject* ScriptedPlay::screen(std::string_view name) const {
    for (auto* context : contexts_->Contexts()) {
        auto* owned = context->Context();
        const auto prefabs = owned ? owned->injector().tryGet<common::IPrefabModel>() : nullptr;
        if (auto* object = prefabs ? prefabs->Prefab(std::string(name)) : nullptr) {
            return object;
        }
    }
    return nullptr;
}

// Listens for the awaited events on every context, as contexts come.
void ScriptedPlay::hookEvents() {
    std::vector<std::string> names;
    for (const auto& step : play_.steps) {
        // One listener per name: steps awaiting a name twice wait for two events.
        if (step.act == PlayStep::Act::AwaitEvent &&
            std::find(names.begin(), names.end(), step.screen) == names.end()) {
            names.emplace_back(step.screen);
        }
    }
    if (names.empty()) {
        return;
    }
    for (auto* context : contexts_->Contexts()) {
        auto& dispatcher = context->Dispatcher();
        auto& hooked = hooked_[context->Id()];
        if (hooked == &dispatcher) {
            continue;
        }
        hooked = &dispatcher;
        for (const auto& name : names) {
            dispatcher.addListener(name, [seen = seen_, name] { seen->events.push_back(name); });
        }
    }
}

bool ScriptedPlay::tryStep(const PlayStep& step) {
    using Act = PlayStep::Act;
    if (step.act == Act::AwaitEvent) {
        auto& events = seen_->events;
        const auto it = std::find(events.begin(), events.end(), step.screen);
        if (it == events.end()) {
            return false;
        }
        events.erase(events.begin(), it + 1);  // later steps wait for later events
        return true;
    }
    if (step.act == Act::Open) {
        for (auto* context : contexts_->Contexts()) {
            if (context->Id() == "MainModule") {
                seen_->events.clear();
                context->Dispatcher().dispatch(common::PrefabEvent::ADD, std::string(step.screen));
                return true;
            }
        }
        return false;
    }
    if (step.act == Act::Hold) {
        return Clock::now() - progressed_ >= secondsOf(step.text);
    }
    if (step.act == Act::Snapshot) {
        if (Clock::now() - progressed_ < kSnapshotSettle) {
            return false;
        }
        if (snapshot_) {
            snapshot_(step.screen);
        }
        return true;
    }
    auto* object = screen(step.screen);
    if (step.act == Act::Await) {
        const bool laidOut = object != nullptr && object == seen_->awaited;
        seen_->awaited = object;
        return laidOut;
    }
    if (step.act == Act::AwaitGone) {
        return object == nullptr;
    }
    if (object == nullptr) {
        return false;  // not up yet
    }
    seen_->events.clear();  // an awaited event counts from the click on
    ui::UiDriver driver(scene_, events_);
    // An element from "/" lies under the screen's root object (a drop-down's open list).
    const std::string full = PathOf(*object);
    const std::string path = step.element.starts_with('/')
                                 ? full.substr(0, full.find('/')) + std::string(step.element)
                                 : full + "/" + std::string(step.element);
    if (step.act == Act::AwaitDrawn) {
        auto* target = driver.find(path);
        const auto* image = target != nullptr && target->activeInHierarchy()
                                ? target->getComponent<ui::RawImage>()
                                : nullptr;
        const auto* frames =
            image ? dynamic_cast<const render::FrameTexture*>(image->texture().get()) : nullptr;
        if (frames == nullptr) {
            seen_->drawnSince.reset();
            return false;
        }
        if (!seen_->drawnSince) {
            seen_->drawnSince = Clock::now();
            seen_->drawnRevision = frames->revision();
            return false;
        }
        return Clock::now() - *seen_->drawnSince >= secondsOf(step.text) &&
               frames->revision() > seen_->drawnRevision;
    }
    if (step.act == Act::ScrollEnd) {
        auto* target = driver.find(path);
        const bool shown = target != nullptr && target->activeInHierarchy();
        auto* list = shown ? target->getComponent<ui::ListView>() : nullptr;
        // A recycling list scrolls its last cell's end to the viewport's end.
        if (auto* scroller =
                shown && list == nullptr ? target->getComponent<ui::Scroller>() : nullptr) {
            const int count = scroller->strip().count();
            if (count == 0) {
                return false;
            }
            scroller->jumpToDataIndex(count - 1, 1, 1);
            return true;
        }
        // A plain scroll area (rows made at once) goes to its end directly.
        if (auto* area =
                shown && list == nullptr ? target->getComponent<ui::ScrollArea>() : nullptr) {
            area->setNormalizedPosition(0);
            return true;
        }
        // A list still waiting for its rows is tried again.
        if (list == nullptr || list->itemCount() == 0) {
            return false;
        }
        list->scrollToEnd();
        return true;
    }
    switch (step.act) {
        case Act::Press:
            return driver.press(path);
        case Act::Hover:
            return driver.hover(path);
        case Act::Release:
            return driver.release(path);
        case Act::Type:
            return driver.type(path, step.text);
        default:
            return driver.click(path);
    }
}

}  // namespace quorva::client
