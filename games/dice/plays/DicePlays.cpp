#include "games/dice/plays/DicePlays.h"

#include "common/context/ClientSetup.h"
#include "common/crosscontext/MainScreenNames.h"
#include "common/plays/SharedSteps.h"
#include "common/views/ViewModel.h"
#include "games/dice/DiceViewModel.h"

namespace quorva::games::dice {

using namespace common::play;

namespace {

// Dice's full list from its tile.
std::vector<PlayStep> DiceList() {
    return {GameTile(2), Await("RoomListPrefab_Ex"), AwaitGone("WaitingPrefab")};
}

// Dice's full list, its first room (public), then the given steps once the
// stand-in table and the title bar are up.
std::vector<PlayStep> EnterDiceRoom(std::vector<PlayStep> then) {
    using G = common::GameViewModel;
    // Another player's gift arrives as a message box a few seconds in: closed first.
    return Steps({CloseNextMessage(),
                  DiceList(),
                  {Click("RoomListPrefab_Ex", "Panel/RoomListObject/Scroll/Content/RoomRow[0]"),
                   Await(G::GamePrefab), Await(G::MobileRoomLeave), Await(G::MobileRoomBottom),
                   AwaitGone(G::WaitingPrefab)},
                  then});
}

// Dice's full list, its Tour tab, the tournament room "Dice Tour", then
// the given steps once the table and the tournament bar are up. The first
// road in waits for the gift's message box.
std::vector<PlayStep> EnterDiceTourRoom(std::vector<PlayStep> then, bool first = true) {
    using G = common::GameViewModel;
    using D = DiceViewModel;
    return Steps({first ? CloseNextMessage() : std::vector<PlayStep>{},
                  DiceList(),
                  {// The tab template is TabLevel[0]; the tabs follow it, Tour last.
                   Click("RoomListPrefab_Ex", "Panel/Tabs/TabLevel[4]"), AwaitGone("WaitingPrefab"),
                   // Level 1's four rows go back to the pool; its last comes out first.
                   Click("RoomListPrefab_Ex", "Panel/RoomListObject/Scroll/Content/RoomRow[3]"),
                   Await(G::GamePrefab), Await(D::TourBarPrefab), AwaitGone(G::WaitingPrefab)},
                  then});
}

// Dice's full list, its private room with that key, the steps after Join,
// then the rest. The first road in waits for the gift's message box.
std::vector<PlayStep> JoinPrivateDiceRoom(std::string_view key, std::vector<PlayStep> then,
                                          std::vector<PlayStep> rest, bool first = true) {
    using G = common::GameViewModel;
    return Steps({first ? CloseNextMessage() : std::vector<PlayStep>{},
                  DiceList(),
                  {Click("RoomListPrefab_Ex", "Panel/RoomListObject/Scroll/Content/RoomRow[2]"),
                   Await(G::RoomJoinPrefab), Type(G::RoomJoinPrefab, "Panel/KeyField", key),
                   Click(G::RoomJoinPrefab, "Panel/BtnJoin")},
                  then,
                  rest});
}

// The layout switcher's cells, scrolled to its end: the desktop table in the
// third, the modern table in the first, recycled below it.
constexpr std::string_view kDesktopCell = "Panel/List/Content/GameViewCell[2]";
constexpr std::string_view kModernCell = "Panel/List/Content/GameViewCell[0]";

}  // namespace

void InstallDicePlays(common::ClientSetup& setup) {
    using F = common::MainScreenNames;
    using G = common::GameViewModel;
    setup.addPlay(
        {"dice",
         "a public dice table: buy-in, a double-tap bet, a Bet-button bet at 30%, a drag move, "
         "a refused bet, the roll to the settlement",
         EnterDiceRoom(
             Steps({{Click(G::GamePrefab, "Bottom/BtnPlay")},
                    BuyIn(),
                    {AwaitEvent("dice_message_add_all"), Click(G::GamePrefab, "Boxes/Box8"),
                     Click(G::GamePrefab, "Boxes/Box8"), AwaitEvent("bet_event"),
                     Click(G::GamePrefab, "Bottom/BtnCurrentPercent"),
                     Click(G::GamePrefab, "Bottom/PanelPercent/P2"),
                     Click(G::GamePrefab, "Bottom/BtnBet"), AwaitEvent("bet_event"),
                     Press(G::GamePrefab, "Boxes/Box8"), Hover(G::GamePrefab, "Boxes/Box5"),
                     Hover(G::GamePrefab, "Boxes/Box5"), Hover(G::GamePrefab, "Boxes/Box5"),
                     Release(G::GamePrefab, "Boxes/Box5"), AwaitEvent("move_event"),
                     Snapshot("betting"), Click(G::GamePrefab, "Bottom/BtnBet"),
                     AwaitEvent("error_message"), AwaitEvent("event_user_win")}}))});
    setup.addPlay(
        {"dice-desktop",
         "a dice room switched to the desktop table: buy-in, a deal the server refuses, a bet on "
         "box 4 at 20% twice, a move 7 to 8, a refused bet, the roll to the draw's end",
         EnterDiceRoom(Steps(
             {SwitchLayout(G::RoomFramePrefab, kDesktopCell, true),
              {Await(G::RoomFramePrefab), Await(G::GamePrefab), Await(G::MobileRoomLeave),
               Click(G::GamePrefab, "Controls/BtnBuyIn")},
              BuyIn(),
              {// The deal button shows only while the table waits for a dealer: the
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
               AwaitEvent("state_change"), AwaitEvent("state_change")}}))});
    // The next game has a player dealer, whose total bet covers what the table's pile
    // falls short of, and two room gifts bought elsewhere (one to the dealer).
    setup.addPlay(
        {"dice-extras",
         "a dice table's extras: a bet's chips on its box, the settlement paying the own win, "
         "the board's win summary, a room gift, the next game, then the golden pot opened",
         EnterDiceRoom(Steps(
             {{Click(G::GamePrefab, "Bottom/BtnPlay")},
              BuyIn(),
              {AwaitEvent("dice_message_add_all"), Click(G::GamePrefab, "Boxes/Box8"),
               Click(G::GamePrefab, "Boxes/Box8"), AwaitEvent("bet_event"), AwaitEvent("bet_event"),
               Snapshot("chips"), AwaitEvent("show_win_info"), AwaitEvent("dice_message_add_my"),
               AwaitEvent("ROOM_GIFT_UPDATE"), Snapshot("gift"), AwaitEvent("show_win_info"),
               Click(DiceViewModel::DiceProgressivePrefab, "Block_1/BtnShowPlayer")}}))});
    // The modern table opens with credit 0, so its percent announcement asks for the
    // buy-in.
    setup.addPlay(
        {"dice-modern",
         "a dice room switched to the modern table: buy-in, 30%, a bet on Small twice, the move "
         "Small to Big, move mode chosen on the desktop table, back, a move 2 to 5, the roll",
         EnterDiceRoom(Steps({SwitchLayout(G::RoomFramePrefab, kModernCell, true),
                              {Await(G::GamePrefab), Await(G::BuyInPrefab),
                               Click(G::BuyInPrefab, "Panel/BuyButton"),
                               // Another player's bet: the bets are open (and Bet resets no
                               // more).
                               AwaitGone(G::BuyInPrefab), AwaitEvent("bet_event"),
                               Click(G::GamePrefab, "Bottom/Percent/P30"),
                               Click(G::GamePrefab, "Boxes/Box7"), AwaitEvent("bet_event"),
                               Click(G::GamePrefab, "Bottom/BtnBet"), AwaitEvent("bet_event"),
                               Click(G::GamePrefab, "Bottom/BtnMove"), AwaitEvent("move_event")},
                              SwitchLayout(G::RoomFramePrefab, kDesktopCell, true),
                              {Await(G::GamePrefab), Click(G::GamePrefab, "Controls/BtnMove"),
                               AwaitEvent("action_switch_bet_move_mode")},
                              SwitchLayout(G::RoomFramePrefab, kModernCell, true),
                              {Await(G::GamePrefab), Click(G::GamePrefab, "Boxes/Box2"),
                               Click(G::GamePrefab, "Boxes/Box5"), AwaitEvent("move_event"),
                               // The dice land (8), then the settlement's win items.
                               AwaitEvent("event_user_win")}}))});
    setup.addPlay(
        {"dice-tour",
         "the tournament room: a bet without credit opens the registration, bought; after the "
         "start the bar's contestants list",
         EnterDiceTourRoom({Click(G::GamePrefab, "Boxes/Box8"), Click(G::GamePrefab, "Boxes/Box8"),
                            Await(DiceViewModel::TourUserRegisterPrefab), Snapshot("registration"),
                            Click(DiceViewModel::TourUserRegisterPrefab, "Panel/BuyButton"),
                            AwaitGone(DiceViewModel::TourUserRegisterPrefab),
                            AwaitEvent("clock_play_tour_update"), Snapshot("started"),
                            Click(DiceViewModel::TourBarPrefab, "Bar/UserListButton"),
                            Await(DiceViewModel::TourUserListPrefab),
                            AwaitEvent("dice_tour_user_list_update")})});
    setup.addPlay(
        {"dice-tour-host",
         "signed in as the tournament's host: registration closed and opened, players invited; "
         "back in the room, now waiting: the set-up form, the lobby with its count-down, "
         "registration opened, the contestants, the own registration, registration closed, "
         "the start, the stop, the winners and the reset",
         [] {
             using D = DiceViewModel;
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
                  // Registration opens (state 13): the lobby stays, Start waits.
                  Click(C, "Panel/RegistrationEnableButton"), AwaitEvent("TOUR_ITEM_UPDATE"),
                  Snapshot("registration-open"), Click(C, "Panel/CloseButton"), AwaitGone(C),
                  Click(L, "Panel/BtnTourUsers"), AwaitEvent("dice_tour_user_list_update"),
                  Snapshot("contestants"), Click(L, "Panel/BtnTourUsers"),
                  Click(L, "Panel/RegisterButton"), Await(R), Click(R, "Panel/BuyButton"),
                  AwaitGone(R),
                  // Registration closes (state 12 again), then the start.
                  Click(D::TourBarPrefab, "Bar/SettingButton"), Await(C),
                  Click(C, "Panel/RegistrationDisableButton"), AwaitEvent("TOUR_ITEM_UPDATE"),
                  Click(C, "Panel/TourStartButton"), AwaitGone(L), AwaitEvent("TOUR_ITEM_UPDATE"),
                  Click(C, "Panel/TourStopButton"), Click(C, "Panel/CloseButton"), AwaitGone(C),
                  Await(D::TourShowWinnerPrefab), Snapshot("winners"),
                  Click(D::TourBarPrefab, "Bar/SettingButton"), Await(C),
                  Click(C, "Panel/TourRestButton"), AwaitGone(D::TourShowWinnerPrefab),
                  Await(D::TourWaitingPrefab)},
                 false));
             return steps;
         }(),
         common::MainStates::login});
    setup.addPlay({"room-entry",
                   "Dice's full list, a public room, Buy-in: the dialog over the table",
                   EnterDiceRoom({Click(G::GamePrefab, "Bottom/BtnPlay"), Await(G::BuyInPrefab)})});
    setup.addPlay(
        {"room-buyin",
         "a public dice room: Buy-in (one amount: the step up stays), Buy, then Leave to the game "
         "tiles",
         EnterDiceRoom({Click(G::GamePrefab, "Bottom/BtnPlay"), Await(G::BuyInPrefab),
                        Click(G::BuyInPrefab, "Panel/BtnPlus"),
                        Click(G::BuyInPrefab, "Panel/BuyButton"), AwaitGone(G::BuyInPrefab),
                        Click(G::MobileRoomLeave, "Panel/BtnX"), AwaitEvent("ROOM_STOP"),
                        Await("RoomTypeListPrefab")})});
    setup.addPlay(
        {"room-views",
         "a dice room's layout switcher: the clock layout, the switcher again from its frame",
         EnterDiceRoom(
             Steps({SwitchLayout(G::RoomFramePrefab, "Panel/List/Content/GameViewCell[1]"),
                    {Await(G::RoomFramePrefab), Await(G::ChatPrefab),
                     Click(G::RoomFramePrefab, "BtnChangeView"), Await(G::GameViewSwitcherPrefab),
                     Click(G::GameViewSwitcherPrefab, "Panel/BtnClose"),
                     AwaitGone(G::GameViewSwitcherPrefab)}}))});
    setup.addPlay(
        {"room-key",
         "Dice's private room: a wrong key (message box, room closed), then the right key",
         JoinPrivateDiceRoom(
             "wrong-key",
             {AwaitEvent("main_message"), Click(F::MessagePrefab, "Box/Panel/CloseButton")},
             JoinPrivateDiceRoom(
                 "rollers7",
                 {Await(G::GamePrefab), Await(G::MobileRoomLeave), AwaitGone(G::WaitingPrefab)}, {},
                 false))});
    setup.addPlay(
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
              AwaitEvent("room_receive_chat")})});
    setup.addPlay(
        {"room-balloon", "a dice room: a line in the balloon, the list and chat, a row's profile",
         // DeReDe's line arrives 2.5 s after the join, while the panel is closed.
         EnterDiceRoom(
             {AwaitEvent("room_receive_chat"), Await(G::MobileRoomBottom),
              Click(G::MobileRoomBottom, "Panel/BtnRoomChat"), Await(G::UserListPrefab),
              Await(G::ChatPrefab), Click(G::UserListPrefab, "Users/Content/UserListItem[0]/Row"),
              Await(F::OtherProfilePrefab), Await(kUsersPopUp),
              Click(kUsersPopUp, "Panel/closeButton"), AwaitGone(kUsersPopUp),
              Click(F::OtherProfilePrefab, "Panel/BtnClose"), AwaitGone(F::OtherProfilePrefab)})});
}

}  // namespace quorva::games::dice
