/*
 * Takes over a turn change in a fixed order: the current player's record, the previous player's
 * action, the own slider limits, then the view event. The previous player's new bet is measured
 * against the stored seats and street bet, so those comparisons come before the record is
 * replaced.
 */
#include "games/texas/handlers/events/TexasHoldemStepInfoEventHandler.h"

#include <algorithm>

#include "games/texas/handlers/TexasSeats.h"
#include "games/texas/views/TexasHoldemViewEvent.h"
#include "protocol/texas/TexasTableItems.h"

namespace quorva::games::texas {
namespace {

using protocol::texas::KeyStatusPlayer;

// The largest bet among the stored seats; 0 with none.
std::int64_t largestBet(const IManagerPlayerModel& players) {
    // Starting from 0 gives the result for an empty table.
    std::int64_t most = 0;
    for (const auto& [key, seat] : players.DicPlayers()) {
        most = std::max(most, seat->CurrentBet());
    }
    return most;
}

}  // namespace

void TexasHoldemStepInfoEventHandler::Handle(const protocol::Event& pushed) {
    log::info("TexasHoldemStepInfoEventHandler");
    const auto step = payload<protocol::texas::TexasStepInfo>(
        pushed, protocol::texas::TexasParameterKey::StepInfo, name());
    if (!step) {
        return;
    }
    auto& players = *managerPlayer;
    if (const auto& current = step->CurrentPlayer) {
        const std::string key = current->UserKey.value_or("");
        players.CurrentPlayer(key);
        players.UpdateInfoPlayer(key, *seats::fromItem(*current, roomUserListModel.get()));
    } else {
        players.CurrentPlayer("");
    }
    if (const auto& prev = step->PrevPlayer) {
        const bool allIn = prev->Status == static_cast<std::int32_t>(KeyStatusPlayer::AllIn);
        const bool raise = prev->Status == static_cast<std::int32_t>(KeyStatusPlayer::Raise);
        // A raise always clears the bet flags, an all-in only when it tops every stored bet: with
        // 500 stored, an all-in of 800 clears them and one of 300 does not.
        if ((allIn && largestBet(players) < prev->CurrentBet) || raise) {
            players.ResetIsBet();
        }
        // A bet above the street's highest is a raise (or the first bet): it
        // sets how much the next raise must add.
        if (prev->CurrentBet > TableModel->StreetBet()) {
            // Must precede the StreetBet update: from 200 to a bet of 600, LastRaise becomes 400
            // and StreetBet 600.
            TableModel->LastRaise(prev->CurrentBet - TableModel->StreetBet());
            TableModel->StreetBet(prev->CurrentBet);
        }
        const std::string key = prev->UserKey.value_or("");
        players.PrevPlayer(key);
        if (const auto seat = players.GetPlayer(key)) {
            // Only the added chips count: a seat stored at 200 that now bets 600 gives 400. After
            // UpdateInfoPlayer the difference would be lost.
            players.PrevBet(prev->CurrentBet - seat->CurrentBet());
            auto record = seats::fromItem(*prev, roomUserListModel.get());
            // Set after the possible reset above, so the player who raised counts as having bet.
            record->IsBet(true);
            players.UpdateInfoPlayer(key, *record);
        } else {
            players.PrevPlayer("");
        }
    } else {
        players.PrevPlayer("");
    }
    const std::string me = seats::ownKey(userModel.get());
    if (!me.empty() && players.PrevPlayer() == me) {
        if (const auto own = players.GetPlayer(me)) {
            TableModel->RaiseSliderMax(own->Credit());
            TableModel->Balance(own->Credit());
        }
    }
    const auto nameOf = [](const std::optional<protocol::texas::PlayerItem>& item) {
        return item ? item->UserName.value_or("") : std::string();
    };
    log::info("Current: " + nameOf(step->CurrentPlayer));
    log::info("Prev: " + nameOf(step->PrevPlayer));
    dispatcher().dispatch(TexasHoldemViewEvent::Event_Step_Info);
}

}  // namespace quorva::games::texas
