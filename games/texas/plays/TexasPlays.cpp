#include "games/texas/plays/TexasPlays.h"

#include "common/context/ClientSetup.h"
#include "common/plays/SharedSteps.h"
#include "common/views/ViewModel.h"

namespace quorva::games::texas {

using namespace common::play;

namespace {

// Texas hold'em's level tiles, the tapped level's table once the status reply has
// been applied, then the given steps.
std::vector<PlayStep> EnterTexasRoom(std::string_view tile, std::vector<PlayStep> then = {}) {
    using G = common::GameViewModel;
    return Steps({CloseNextMessage(),
                  {GameTile(1), Await("RoomListPrefab"), AwaitGone("WaitingPrefab"),
                   Click("RoomListPrefab", tile), Await(G::GamePrefab),
                   AwaitEvent("Response_TexasHoldemStatus"), Await(G::MobileRoomLeave),
                   AwaitGone(G::WaitingPrefab)},
                  then});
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
            // The first pot shows for two seconds, then the second; nothing
            // announces the change.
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
    return Steps({SwitchLayout(screen, cell),
                  {Await(G::GamePrefab), AwaitEvent("Response_TexasHoldemStatus")}});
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
                   Snapshot("flop")},
                  phone,
                  {Snapshot("phone")},
                  desktop,
                  {Snapshot("switched"), step, call, step},
                  street,
                  {step, step},
                  street,
                  {step, step, state, AwaitEvent("event_caculating"), Snapshot("main-pot"),
                   Snapshot(""), state, state, Click(G::MobileRoomLeave, "Panel/BtnX"),
                   AwaitEvent("ROOM_STOP"), Await("RoomTypeListPrefab")}});
}

}  // namespace

void InstallTexasPlays(common::ClientSetup& setup) {
    using G = common::GameViewModel;
    setup.addPlay({"browser-texas",
                   "with --platform browser: a Texas hold'em room opened at the desktop table",
                   Steps({BrowserRoomList(1),
                          BrowserFirstRoom(),
                          {AwaitEvent("Response_TexasHoldemStatus")}})});
    setup.addPlay({"texas-room",
                   "Texas hold'em's first level: a room, the status of a waiting table",
                   EnterTexasRoom("Panel/Scroll/Content/LevelTile[0]")});
    // Level two's hand is at the own turn: 2,500 to call. The call is shown at
    // once, then the server's step hands the turn on.
    setup.addPlay(
        {"texas-turn",
         "Texas hold'em's second level: the own turn with the raise slider, then a call",
         EnterTexasRoom("Panel/Scroll/Content/LevelTile[1]",
                        {Snapshot("turn"), Click(G::GamePrefab, "GroupBtnAction/BtnCheck"),
                         AwaitEvent("event_step_info")})});
    // Level two's hand: the own second hole card shielded, the flop and a bot's quick
    // gift to the player, a bots' VIP gift closed, then a peek at Theo's card, turned over.
    setup.addPlay(
        {"texas-extras", "Texas hold'em's second level: a shield, a bot's gift, then a peek",
         EnterTexasRoom(
             "Panel/Scroll/Content/LevelTile[1]",
             {Click(G::GamePrefab, "Seat0/BigCards/BtnBigCard"), Await(G::TexasShieldPrefab),
              Snapshot("shield"), Click(G::TexasShieldPrefab, "Panel/Cards/BtnCard2"),
              AwaitGone(G::TexasShieldPrefab), AwaitEvent("giftquick"), Snapshot("gift"),
              AwaitEvent("giftvip"), Click(G::VipGiftPrefab, "Panel/Card/BtnClose"),
              Click(G::GamePrefab, "Seat8/MiniCards/BtnSmallCard"), Await(G::TexasEyePrefab),
              Click(G::TexasEyePrefab, "Panel/BtnCard"), AwaitEvent("UPDATE")})});
    // Level one's scripted hand; each of the guest's turns is the third or fourth
    // step after the bet before it.
    setup.addPlay(
        {"texas",
         "Texas hold'em's first level: sit, buy in, start, call, check, a refused raise, call, "
         "a half-pot bet, check, the showdown of two pots, then Leave",
         EnterTexasRoom("Panel/Scroll/Content/LevelTile[0]", TexasHand())});
    // The second status request (the desktop table's) seats the bot Mira at server
    // seat 4; the player takes client seat 1 and buys in, then stands up.
    setup.addPlay(
        {"texas-desktop",
         "Texas hold'em's first level at the desktop table: a bot sits, a seat taken, the "
         "buy-in, then a stand-up",
         EnterTexasRoom(
             "Panel/Scroll/Content/LevelTile[0]",
             Steps({SwitchTexasTable(G::GamePrefab, "Panel/List/Content/GameViewCell[1]"),
                    {AwaitEvent("View_Player_SitDown"), Click(G::GamePrefab, "Seat1/BtnAvatar"),
                     Await(G::BuyInPrefab), Click(G::BuyInPrefab, "Panel/BuyButton"),
                     AwaitGone(G::BuyInPrefab), AwaitEvent("View_Player_UpdateMoney"),
                     Snapshot("seated"), Click(G::GamePrefab, "MoneyPanel/BtnStandUp"),
                     AwaitEvent("View_Player_StandUp")}}))});
    setup.addPlay(
        {"texas-desktop-hand",
         "Texas hold'em's third level at the desktop table: sit at seat 3, buy in, start, a "
         "slider raise, a call, check-fold, a layout switch mid-hand, the showdown of two pots",
         EnterTexasRoom("Panel/Scroll/Content/LevelTile[2]", TexasDesktopHand())});
}

}  // namespace quorva::games::texas
