/*
 * Forwards chip events from the room's dispatcher to whichever chip view V it is registered for.
 * onRegister ties each event to a small method, and these unpack the event's data into the view's
 * calls; the mediator keeps no state of its own.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "games/texas/views/TexasHoldemViewEvent.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::texas {

// Hands a chip view the room's six chip events while it is registered.
template <class V>
class TexasChipMediatorOf : public ioc::MediatorFor<V> {
  public:
    // The base depends on V, so its members are reached through this->.
    V& ChipView() const { return this->view(); }

    void onRegister() override {
        using E = TexasHoldemViewEvent;
        auto& on = this->dispatcher();
        // The lambdas capture this, so the listeners must not outlive the mediator.
        this->listen(on, E::View_Chip_Player_NoEffect,
                     [this](const PlayerModelPtr& player) { ShowPlayerChipNoEffect(player); });
        this->listen(
            on, E::View_Chip_Center_NoEffect,
            [this](const std::vector<std::int64_t>& pots) { ShowCenterChipNoEffect(pots); });
        this->listen(on, E::View_Chip_Bet, [this](const BetViewData& bet) { BetOrRaise(bet); });
        this->listen(on, E::View_Chip_Gather,
                     [this](const std::vector<std::int64_t>& pots) { GatherChip(pots); });
        this->listen(on, E::View_Chip_Win, [this] { WinChip(); });
        this->listen(on, E::View_Clear_Chip, [this] { ClearChip(); });
    }

    void ShowPlayerChipNoEffect(const PlayerModelPtr& player) const {
        // A null player draws nothing. The position passed on is the client one, which indexes the
        // view's seats.
        if (player) {
            ChipView().SetUpChipAtPos(player->PosOnClient(), player->CurrentBet());
        }
    }
    void ShowCenterChipNoEffect(const std::vector<std::int64_t>& pots) const {
        ChipView().SetUpChipAtCenter(pots);
    }
    void BetOrRaise(const BetViewData& bet) const {
        // BetValue is what gets thrown, PotValue the stack left standing at the seat.
        ChipView().BetOrRaise(bet.Pos, bet.BetValue, bet.PotValue);
    }
    void GatherChip(const std::vector<std::int64_t>& pots) const {
        ChipView().GatherChipToCenter(pots);
    }
    // A payout is drawn by the table's showdown, not by this event.
    void WinChip() const {}
    void ClearChip() const {
        ChipView().ClearAllPlayerChip();
        ChipView().ClearAllCenterChip();
    }
};

}  // namespace quorva::games::texas
