#include "games/slots/plays/SlotPlays.h"

#include "common/context/ClientSetup.h"
#include "common/crosscontext/MainScreenNames.h"
#include "common/plays/SharedSteps.h"
#include "common/views/ViewModel.h"

namespace quorva::games::slots {

using namespace common::play;

namespace {

// The slot game's tile, the first room of its full list (of the second level's tab when
// asked): the player's own machine, then the given steps. A spin's presentation has begun once the
// server's pools follow its result ("slot_progressive_update"); the third automatic spin's result
// comes with another player's jackpot ("progressive_win_event").
std::vector<PlayStep> EnterSlotMachine(std::vector<PlayStep> then, bool secondLevel = false) {
    using G = common::GameViewModel;
    auto steps =
        Steps({CloseNextMessage(),
               {GameTile(3), Await("RoomListPrefab_Ex"), AwaitGone("WaitingPrefab"),
                Click("RoomListPrefab_Ex", "Panel/RoomListObject/Scroll/Content/RoomRow[0]"),
                Await(G::GamePrefab), Await(G::MobileRoomLeave), AwaitGone(G::WaitingPrefab)}});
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
    return Steps({SwitchLayout(G::RoomFramePrefab, cell),
                  {Await(G::GamePrefab), Await(G::MobileRoomLeave)}});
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

}  // namespace

void InstallSlotPlays(common::ClientSetup& setup) {
    using G = common::GameViewModel;
    // The gift picture is taken in flight (a hold: nothing marks a point of the flight).
    setup.addPlay(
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
                           AwaitEvent("slot_progressive_update")})});
    // The slot room switched to the desktop layout and back: the desktop spins are at the
    // top level, and each layout's screen is drawn from the room's models at the switch.
    setup.addPlay(
        {"slots-desktop",
         "the slot machine switched to the desktop layout: two spins, the machine list opened "
         "and closed, the phone layout and the desktop again, a spin's result",
         EnterSlotMachine(Steps(
             {SwitchSlotLayout("Panel/List/Content/GameViewCell[1]"),
              {Click(G::GamePrefab, "Buttons/BtnSpin"), AwaitEvent("slot_progressive_update"),
               Click(G::GamePrefab, "Buttons/BtnSpin"), AwaitEvent("slot_progressive_update"),
               Click(G::GamePrefab, "Buttons/BtnMachines"), AwaitEvent("slot_machine_list_update"),
               Snapshot("machines"), Click("SlotMachineListPrefab", "Panel/BtnClose"),
               AwaitGone("SlotMachineListPrefab")},
              SwitchSlotLayout("Panel/List/Content/GameViewCell[0]"),
              SwitchSlotLayout("Panel/List/Content/GameViewCell[1]"),
              {Click(G::GamePrefab, "Buttons/BtnSpin"), AwaitEvent("slot_progressive_update"),
               // The reels stop one after the other; nothing announces the last.
               Hold("5.5")}}))});
    // The second slot room's bonus on the desktop layout: three picks on the board, each
    // free spin from the start-bonus button, a refused call and Big again, the collect.
    setup.addPlay(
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
                     AwaitEvent("state_change")}}),
             true)});
    // The second slot room's machine: a spin into the bonus, three picks, the free spins,
    // a refused call, Big, the collect at the triple offer; then another player's machine
    // from the list (her spins, one stopped early) and back with the prompt.
    setup.addPlay({"slots-bonus",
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
                                    true)});
}

}  // namespace quorva::games::slots
