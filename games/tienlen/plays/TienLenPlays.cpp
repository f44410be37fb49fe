/*
 * Builds scripted walks through the client and registers them by name on the setup. Small helpers
 * return pieces of a walk, such as entering a room, buying in or finishing the game, and the plays
 * join them in order with Steps. Clicks alternate with waits for prefabs and events, which keep
 * the script in pace with the game. Order matters: a room is entered before a seat is taken, and
 * the ending expects the own second turn.
 */
#include "games/tienlen/plays/TienLenPlays.h"

#include "common/context/ClientSetup.h"
#include "common/plays/SharedSteps.h"
#include "common/views/ViewModel.h"

namespace quorva::games::tienlen {

using namespace common::play;

namespace {

// Tien Len's level tiles, the first level's tile: its room's table.
std::vector<PlayStep> TienLenLevelOne() {
    using G = common::GameViewModel;
    // The room list must be there and the waiting screen gone before the tile is clicked.
    // LevelTile[0] counts from zero.
    return Steps(
        {CloseNextMessage(),
         {GameTile(0), Await("RoomListPrefab"), AwaitGone("WaitingPrefab"),
          Click("RoomListPrefab", "Panel/Scroll/Content/LevelTile[0]"), Await(G::GamePrefab)}});
}

// Tien Len's level tiles, the first level's room once its status is
// replayed and a player has sat down, the room's two VIP gifts closed.
std::vector<PlayStep> EnterTienLenRoom() {
    using G = common::GameViewModel;
    // The same click stands twice because two gift panels come, and each click closes one. A panel
    // left open would still be there when the next piece clicks on the table.
    return Steps({TienLenLevelOne(),
                  {AwaitEvent("init_game"), AwaitGone(G::WaitingPrefab),
                   AwaitEvent("tienlen_sit_down"), Click(G::VipGiftPrefab, "Panel/Card/BtnClose"),
                   Click(G::VipGiftPrefab, "Panel/Card/BtnClose")}});
}

// The free seat at `seat` taken, the buy-in bought, the game started and dealt.
std::vector<PlayStep> SitBuyInAndStart(std::string_view seat) {
    using G = common::GameViewModel;
    // The seat path is a parameter because layouts differ: Slot0/AvatarZone on the phone table,
    // Slot0/Seat/AvatarZone on the desktop one. The play button is clicked only after the buy-in
    // event, once the panel has gone.
    return {Click(G::GamePrefab, seat),
            AwaitEvent("tienlen_sit_down"),
            Await(G::BuyInPrefab),
            Click(G::BuyInPrefab, "Panel/BuyButton"),
            AwaitEvent("tienlen_buyin"),
            AwaitGone(G::BuyInPrefab),
            Click(G::GamePrefab, "PlayButton"),
            AwaitEvent("tienlen_deal_card")};
}

// The table's layout button, the switcher's cell at `cell`, and the new
// table's replay.
std::vector<PlayStep> SwitchTienLenTable(std::string_view cell) {
    using G = common::GameViewModel;
    // Steps after this piece must use the object paths of the new layout. The plays below pass
    // cell 1 for the desktop table and cell 2 for the modern one.
    return Steps(
        {SwitchLayout(G::GamePrefab, cell, true), {Await(G::GamePrefab), AwaitEvent("init_game")}});
}

// The scripted game from the own second turn on, on a desktop or modern
// table (the own cards under seat 0's card area): a five the server refuses,
// a six, then the four tens that end the game, to the results.
std::vector<PlayStep> TienLenTableGameEnd() {
    using G = common::GameViewModel;
    // Card objects are found by their full name, where the ID is ten times the index plus the
    // attribute: 5 * 10 + 3 = 53. The refused five needs no click to put it back, so the six is
    // picked directly. All four tens are picked before the one move, so that they go out as a
    // single group.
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

}  // namespace

void InstallTienLenPlays(common::ClientSetup& setup) {
    using G = common::GameViewModel;
    // Goes in through the browser's room list instead of TienLenLevelOne.
    setup.addPlay(
        {"browser-join",
         "with --platform browser: a Tien Len room of the desktop room list joined and shown",
         Steps({BrowserRoomList(0), BrowserFirstRoom(), {AwaitEvent("init_game")}})});
    setup.addPlay(
        {"tienlen-room",
         "Tien Len's level tiles, the first level: a room, its table status, a player sits down",
         Steps({TienLenLevelOne(),
                {AwaitEvent("init_game"), Await(G::MobileRoomLeave), AwaitGone(G::WaitingPrefab),
                 AwaitEvent("tienlen_sit_down")}})});
    // Cannot use EnterTienLenRoom, which closes the very panels this play wants to show.
    setup.addPlay({"vip-gift", "a Tien Len room: the first of two VIP gifts shown over the table",
                   Steps({TienLenLevelOne(),
                          {Await(G::MobileRoomLeave), AwaitGone(G::WaitingPrefab),
                           Await(G::VipGiftPrefab), AwaitEvent("giftvip")}})});
    // The user card has to be gone before the bottom bar is clicked, so that the list and chat
    // open without it.
    setup.addPlay(
        {"room-users",
         "a Tien Len room: a seat's user card, then the list and chat from the bottom bar",
         Steps({TienLenLevelOne(),
                {AwaitEvent("init_game"), Await(G::MobileRoomBottom), AwaitGone(G::WaitingPrefab),
                 Click(G::GamePrefab, "Slot1/AvatarZone"), Await(G::RoomUserInfoPrefab),
                 Click(G::RoomUserInfoPrefab, "Panel/BtnClose"), AwaitGone(G::RoomUserInfoPrefab),
                 Click(G::MobileRoomBottom, "Panel/BtnRoomChat"), Await(G::UserListPrefab),
                 Await(G::ChatPrefab)}})});
    // Plays on the phone table, where own cards are named by id and slot, such as card_30_slot_0.
    // The way out waits for a state change after the results, then for ROOM_STOP and the room type
    // list, so the play ends outside the room.
    setup.addPlay(
        {"tienlen",
         "a Tien Len table: sit, buy in, start, the scripted game with a refused move, the results",
         // The room's two VIP gifts are closed as they come.
         Steps({EnterTienLenRoom(),
                SitBuyInAndStart("Slot0/AvatarZone"),
                {AwaitEvent("tienlen_step_info"),
                 // The lead: the three of spades the table forces.
                 Click(G::GamePrefab, "HandCardHolder/card_30_slot_0"),
                 Click(G::GamePrefab, "MoveButton"), AwaitEvent("tienlen_step_info"),
                 AwaitEvent("tienlen_step_info"), AwaitEvent("tienlen_step_info"), Snapshot("play"),
                 // A five the server refuses: the table takes it back.
                 Click(G::GamePrefab, "HandCardHolder/card_53_slot_0"),
                 Click(G::GamePrefab, "MoveButton"), AwaitEvent("tienlen_can_not_move"),
                 Click(G::GamePrefab, "HandCardHolder/card_63_slot_0"),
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
                 Await("RoomTypeListPrefab")}})});
    // The layout is switched before sitting down, so seat and cards go by the desktop table's
    // paths from the start.
    setup.addPlay(
        {"tienlen-desktop",
         "a Tien Len room switched to the desktop table: sit, buy in, start, the scripted game",
         Steps(
             {EnterTienLenRoom(),
              SwitchTienLenTable("Panel/List/Content/GameViewCell[1]"),
              SitBuyInAndStart("Slot0/Seat/AvatarZone"),
              {AwaitEvent("tienlen_step_info"),
               Click(G::GamePrefab, "Slot0/Cards/ID: 30, Index: 3, Attribute: 0"),
               Click(G::GamePrefab, "MoveButton"), AwaitEvent("tienlen_step_info"),
               AwaitEvent("tienlen_step_info"), AwaitEvent("tienlen_step_info"), Snapshot("play")},
              TienLenTableGameEnd()})});
    // The switch falls between step events: one is awaited before it and two after, the same three
    // as in the other games. The lead therefore uses the phone table's card name and the ending
    // the modern table's.
    setup.addPlay(
        {"tienlen-modern",
         "a Tien Len game led on the phone table, switched to the modern table, played to its end",
         Steps({EnterTienLenRoom(),
                SitBuyInAndStart("Slot0/AvatarZone"),
                {AwaitEvent("tienlen_step_info"),
                 Click(G::GamePrefab, "HandCardHolder/card_30_slot_0"),
                 Click(G::GamePrefab, "MoveButton"), AwaitEvent("tienlen_step_info")},
                SwitchTienLenTable("Panel/List/Content/GameViewCell[2]"),
                {Snapshot("switched"), AwaitEvent("tienlen_step_info"),
                 AwaitEvent("tienlen_step_info"), Snapshot("play")},
                TienLenTableGameEnd()})});
    // No card is played here: after the deal the play waits for the quick gift, then opens the
    // jackpot panel.
    setup.addPlay(
        {"tienlen-gifts",
         "a Tien Len table: the scripted game up to its quick gift, the jackpot panel opened",
         Steps({EnterTienLenRoom(),
                SitBuyInAndStart("Slot0/AvatarZone"),
                {AwaitEvent("giftquick"), Click(G::GamePrefab, "Progressive/BtnOpen"),
                 AwaitEvent("ROOM_GIFT_UPDATE")}})});
}

}  // namespace quorva::games::tienlen
