/*
 * Forwards chip events from the dispatcher to the chip view, unpacking each payload into the
 * arguments the view's methods take. The view is initialised before the first subscription, so no
 * handler here can reach it unprepared. The handlers capture the view by reference, which requires
 * it to outlive them.
 */
#include "games/texas/views/mobile/MobileTexasPotMediator.h"

#include "games/texas/views/TexasHoldemViewEvent.h"

namespace quorva::games::texas {

void MobileTexasPotMediator::onRegister() {
    using E = TexasHoldemViewEvent;
    MobileTexasChipView& chips = view();
    chips.Init();
    // A null player is skipped, leaving the chips as they are.
    listen(dispatcher(), E::View_Chip_Player_NoEffect, [&chips](const PlayerModelPtr& player) {
        if (player) {
            chips.SetUpChipAtPos(player->PosOnClient(), player->CurrentBet(), false);
        }
    });
    listen(dispatcher(), E::View_Chip_Center_NoEffect,
           [&chips](const std::vector<std::int64_t>& values) { chips.SetUpChipAtCenter(values); });
    listen(dispatcher(), E::View_Chip_Bet, [&chips](const BetViewData& bet) {
        chips.BetOrRaise(bet.Pos, bet.BetValue, bet.PotValue);
    });
    listen(dispatcher(), E::View_Chip_Gather,
           [&chips](const std::vector<std::int64_t>& values) { chips.GatherChipToCenter(values); });
    listen(dispatcher(), E::View_Chip_Win, [&chips](const WinChipData& win) {
        chips.PlayerWinChip(win.WinPosition, win.PotIndex);
    });
    listen(dispatcher(), E::View_Clear_Chip, [&chips] { chips.ClearAllChip(); });
}

}  // namespace quorva::games::texas
