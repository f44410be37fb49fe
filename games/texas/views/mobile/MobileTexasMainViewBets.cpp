// The own bets: the request buttons, the raise slider with its quick bets, and
// the predicted action with its roll-back.
#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "common/format/MoneyHelper.h"
#include "games/texas/views/mobile/MobileTexasMainView.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "protocol/texas/TexasCodes.h"

namespace quorva::games::texas {
namespace {

using protocol::texas::KeyStatusPlayer;
using protocol::texas::TexasBetRequest;

constexpr std::int32_t status(KeyStatusPlayer s) {
    return static_cast<std::int32_t>(s);
}

// Tells who can still act in this hand: a folded or all-in player has no further decision, so turn
// order and counts skip them.
bool inPlay(const ITexasHoldemPlayerModel& p) {
    return p.IsOnGame() && p.StatusPlayer() != status(KeyStatusPlayer::Fold) &&
           p.StatusPlayer() != status(KeyStatusPlayer::AllIn);
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    // Two numbers overflow only when they share a sign, so the sign of b alone tells which limit
    // was passed.
    if (__builtin_add_overflow(a, b, &out)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    }
    return out;
}

}  // namespace

std::int64_t MobileTexasMainView::PotQuarters(std::int64_t pot, std::int32_t quarters) {
    // pot × quarters ÷ 4 without forming the product.
    return pot / 4 * quarters + pot % 4 * quarters / 4;
}

std::int64_t MobileTexasMainView::PotSum() const {
    auto* table = tableModel.get();
    std::int64_t sum = 0;
    // No table and no pots both end in a sum of 0, which UpdateRaiseSlider takes as no pot to bet
    // on.
    const auto pots = table ? table->ChipPots() : std::nullopt;
    for (const std::int64_t pot : pots.value_or(std::vector<std::int64_t>{})) {
        sum = saturatingAdd(sum, pot);
    }
    return sum;
}

void MobileTexasMainView::FoldOnClick() {
    playSound("click");
    TexasBetRequest request{protocol::texas::kBetFold, 0};
    FakeAction(&request);
    raise(ONCLICK_FOLD, request);
}

// One button serves check and call: the amount is the slider's minimum, so 0 is a check and
// anything more is a call. A balance below that minimum turns the call into an all-in.
void MobileTexasMainView::CheckOnClick() {
    playSound("click");
    auto* table = tableModel.get();
    TexasBetRequest request{protocol::texas::kBetAmount, table ? table->RaiseSliderMin() : 0};
    if (table && table->Balance() < table->RaiseSliderMin()) {
        request.BetType = protocol::texas::kBetAllIn;
    }
    // Must run before raise: FakeAction may rewrite the type and amount in place, and the request
    // sent has to match what the table already shows.
    FakeAction(&request);
    raise(ONCLICK_CHECK, request);
}

void MobileTexasMainView::RaiseOnClick() {
    playSound("click");
    auto* table = tableModel.get();
    TexasBetRequest request{protocol::texas::kBetAmount,
                            table ? table->RaiseSliderCurrentValue() : 0};
    if (table) {
        // Lifts a slider value that lags behind the current least raise. With a value of 200 and a
        // least of 400, 400 is asked; if the balance is 400 or less, it goes out as an all-in.
        request.amount = std::max(request.amount, RaiseLimits::Of(*table).least);
        if (request.amount >= table->Balance()) {
            request.BetType = protocol::texas::kBetAllIn;
        }
    }
    FakeAction(&request);
    raise(ONCLICK_RAISE, request);
}

// Sends just the name of the quick bet, without an amount. Nothing is predicted here, since no bet
// is placed until the raise button is pressed.
void MobileTexasMainView::MinOnClick() {
    playSound("click");
    raise(ONCLICK_MIN);
}

void MobileTexasMainView::Btn12OnClick() {
    playSound("click");
    raise(ONCLICK_12);
}

void MobileTexasMainView::Btn34OnClick() {
    playSound("click");
    raise(ONCLICK_34);
}

void MobileTexasMainView::BtnPotOnClick() {
    playSound("click");
    raise(ONCLICK_POT);
}

void MobileTexasMainView::MaxOnClick() {
    playSound("click");
    raise(ONCLICK_MAX);
}

void MobileTexasMainView::UpdateRaiseSlider(std::int64_t min, std::int64_t max) {
    // Shut first, so that each early return below leaves the quick bets closed.
    for (ui::Button* b : {BtnMin.get(), BtnMax.get(), Btn12.get(), Btn34.get(), BtnPot.get()}) {
        if (b != nullptr) {
            b->setInteractable(false);
        }
    }
    const auto own = me();
    auto* slider = RaiseSlider.get();
    if (!own || slider == nullptr) {
        return;
    }
    // Outside a hand the range collapses to 0, and the quick bets stay shut.
    if (!own->IsOnGame()) {
        min = 0;
        max = 0;
    } else if (min < max) {
        BtnMin->setInteractable(true);
        BtnMax->setInteractable(true);
        // With an empty pot the least and most buttons are open but the pot shares stay shut. The
        // shares open in a chain: three quarters needs half to have opened, and the full pot needs
        // three quarters.
        if (const std::int64_t pot = PotSum(); pot != 0) {
            const float lo = slider->minValue();
            const float hi = slider->maxValue();
            const auto opens = [lo, hi](std::int64_t part) {
                const auto v = static_cast<float>(part);
                return lo < v || hi > v;
            };
            if (opens(PotQuarters(pot, 2))) {
                Btn12->setInteractable(true);
                if (opens(PotQuarters(pot, 3))) {
                    Btn34->setInteractable(true);
                    if (opens(pot)) {
                        BtnPot->setInteractable(true);
                    }
                }
            }
        }
    }
    // A stack smaller than the least raise leaves one possible value: min 400 and max 250 become
    // 250 and 250.
    if (min >= max) {
        min = max;
    }
    // Read before the bounds change, so the player's choice does not depend on what the slider
    // does with its value meanwhile. With new bounds 400 to 900, a remembered 500 is kept, while
    // 300 or 1000 falls back to 400.
    const float remembered = slider->value();
    const auto lo = static_cast<float>(min);
    const auto hi = static_cast<float>(max);
    slider->setMinValue(lo);
    slider->setMaxValue(hi);
    slider->setValue(remembered < lo || remembered > hi ? lo : remembered);
    if (auto* text = TxtCurrentValue.get()) {
        text->setText(
            common::MoneyHelper::ConvertMoney_3(static_cast<std::int64_t>(slider->value())));
    }
}

void MobileTexasMainView::SetupRaiseSlider(std::int64_t value) {
    if (auto* slider = RaiseSlider.get()) {
        slider->setValue(static_cast<float>(value));
    }
    // Written from the integer passed in, not read back from the slider, so the text shows the
    // exact amount asked for.
    if (auto* text = TxtCurrentValue.get()) {
        text->setText(common::MoneyHelper::ConvertMoney_3(value));
    }
}

// Runs when the slider moves. The fraction is cut off and the amount leaves as a 64-bit integer; a
// receiver has to take that exact type out of the std::any.
void MobileTexasMainView::UpdateCurrentRaiseValue(float value) {
    const auto amount = static_cast<std::int64_t>(value);
    if (auto* text = TxtCurrentValue.get()) {
        text->setText(common::MoneyHelper::ConvertMoney_3(amount));
    }
    raise(OnValueChange_RaiseSlider, amount);
}

void MobileTexasMainView::UpdateRaiseSlider(const RaiseLimits& limits) {
    UpdateRaiseSlider(limits.least, limits.most);
}

void MobileTexasMainView::EventUpdateMinBet() {
    if (const auto& table = tableModel.get()) {
        UpdateRaiseSlider(RaiseLimits::Of(*table));
    }
}

// Shows the own bet before the room has answered, and changes the request to match. It writes to
// the view and to data but not to the player models, which is why FakeActionError can restore the
// table from them.
void MobileTexasMainView::FakeAction(TexasBetRequest* data) {
    auto* players = managerPlayerModel.get();
    auto* table = tableModel.get();
    const auto own = players ? players->GetPlayerByPos(0) : nullptr;
    if (data == nullptr || !own || !table) {
        return;
    }
    // Kept for FakeActionError, which puts the chips at seat 0 back to this bet.
    myCurrentBot = own->CurrentBet();
    const std::int64_t credit = own->Credit();
    const std::int64_t bb = table->BigBlindValue();
    const std::int64_t callAmount = table->RaiseSliderMin();
    // A check (nothing put in) is sent as pressed, however short the stack.
    if (data->BetType == protocol::texas::kBetAmount && data->amount > 0 &&
        (data->amount >= credit || credit - data->amount < bb)) {
        data->BetType = protocol::texas::kBetAllIn;
        data->amount = credit;
    } else if (data->BetType == protocol::texas::kBetAllIn) {
        data->amount = credit;
    }
    const std::int64_t amount = data->amount;
    if (auto* chips = ChipView.get()) {
        // The first amount is what moves now, the second the seat's whole bet after it: adding 200
        // to a bet of 100 gives 200 and 300.
        chips->BetOrRaise(0, amount, amount + own->CurrentBet());
    }
    EndTimeTurn(0);
    // Names the action for the seat. With 200 to call, 200 is a call and any other amount a raise.
    // With nothing to call, money on top of an earlier bet is a raise and a first bet is a bet.
    std::int32_t action = status(KeyStatusPlayer::Check);
    if (data->BetType == protocol::texas::kBetFold) {
        action = status(KeyStatusPlayer::Fold);
    } else if (data->BetType == protocol::texas::kBetAllIn) {
        action = status(KeyStatusPlayer::AllIn);
    } else if (amount == 0) {
        action = status(KeyStatusPlayer::Check);
    } else if (callAmount != 0) {
        action =
            amount == callAmount ? protocol::texas::kStatusCall : status(KeyStatusPlayer::Raise);
    } else {
        action =
            own->CurrentBet() != 0 ? status(KeyStatusPlayer::Raise) : status(KeyStatusPlayer::Bet);
    }
    SetPlayerAction(0, action);
    if (auto* s = seat(0)) {
        s->UpdatePlayerMoney(credit - amount);
    }
    UpdateBalance(credit - amount);
    UpdateMoneyOnTable(own->TotalMoneyOnTable() + amount);
    UpdateRaiseSlider(RaiseLimits::Of(*table));
    const bool fold = action == status(KeyStatusPlayer::Fold);
    // After a fold or an all-in there is nothing left to choose in this hand, so the action group
    // is covered instead of giving way to the auto toggles.
    if (fold || action == status(KeyStatusPlayer::AllIn)) {
        ShowGroupBtnAction(true);
        if (auto* cover = CoverBtnAction.get()) {
            cover->setActive(true);
        }
        UpdateButtonPlus();
        HideHighLightCard();
    } else {
        ShowToggleAuto();
    }
    // The model still counts the folding player, so 2 means a single opponent remains who can act,
    // and no next turn is shown.
    if (fold && GetCurrentPlayerOnGameCount() == 2) {
        return;
    }
    const std::int32_t notYetBet = GetNotYetBetCount();
    log::error("notYetBet :: " + std::to_string(notYetBet));
    // When one player has yet to bet and this action does not go above the call, the betting round
    // is taken as closed, so no timer starts elsewhere.
    if (notYetBet == 1 && amount <= callAmount) {
        return;
    }
    const auto next = GetNextPlayer();
    if (!next) {
        return;
    }
    // The own new bet is not in the model yet, so it is added by hand. A next player who already
    // matches the top has nothing to answer, except the big blind, who may still act on an
    // unraised pot.
    const std::int64_t top = std::max(getMaxBet(), amount + own->CurrentBet());
    if (top != 0 && next->CurrentBet() == top &&
        next->StatusPlayer() != status(KeyStatusPlayer::BigBlind)) {
        return;
    }
    if (auto* s = seat(next->PosOnClient())) {
        s->UpdatePlayerAction("", nullptr);
        s->RunFakeTimeTurn();
    }
}

void MobileTexasMainView::FakeActionError() {
    log::info("MobileTexasMainView:: the refused bet is taken back");
    if (auto* chips = ChipView.get()) {
        chips->SetUpChipAtPos(0, myCurrentBot, false);
    }
    // Each seat is stopped, since the prediction may have started a countdown at another player's
    // seat.
    for (const auto& [pos, view] : PlayersDict) {
        if (view) {
            view->EndTimeTurn();
        }
    }
    auto* players = managerPlayerModel.get();
    if (!players) {
        return;
    }
    // The countdown restarts from the model's current player and remaining time, not from the full
    // thinking time.
    if (const auto cur = players->GetPlayer(players->CurrentPlayer())) {
        RunTimeTurn(cur->PosOnClient(), static_cast<float>(players->RemainTime()),
                    static_cast<float>(cur->ThinkingTime()));
    }
    const auto own = players->GetPlayerByPos(0);
    if (!own) {
        return;
    }
    SetPlayerAction(0, own->StatusPlayer());
    // The prediction changed only the texts: the model still holds the money
    // from before it. While the turn is still the own, its buttons come back so
    // that the player can bet again.
    if (auto* s = seat(0)) {
        s->UpdatePlayerMoney(own->Credit());
    }
    UpdateBalance(own->Credit());
    UpdateMoneyOnTable(own->TotalMoneyOnTable());
    // If the turn has moved on meanwhile, the buttons are left as they are.
    if (players->CurrentPlayer() == own->UserKey()) {
        HideToggleAuto();
        ShowOwnTurn();
    }
}

std::int32_t MobileTexasMainView::GetCurrentPlayerOnGameCount() const {
    auto* players = managerPlayerModel.get();
    if (!players) {
        return 0;
    }
    const auto& all = players->DicPlayers();
    return static_cast<std::int32_t>(
        std::count_if(all.begin(), all.end(), [](const auto& e) { return inPlay(*e.second); }));
}

std::int32_t MobileTexasMainView::GetNotYetBetCount() const {
    auto* players = managerPlayerModel.get();
    if (!players) {
        return 0;
    }
    const auto& all = players->DicPlayers();
    // Counts players who can still act and have not bet; while a prediction runs, the own player
    // is counted from the model's state before the bet.
    return static_cast<std::int32_t>(std::count_if(all.begin(), all.end(), [](const auto& e) {
        return inPlay(*e.second) && !e.second->IsBet();
    }));
}

PlayerModelPtr MobileTexasMainView::GetNextPlayer() const {
    auto* players = managerPlayerModel.get();
    if (!players) {
        return nullptr;
    }
    // Client position 0 is the own seat, so the search starts at 1 and gives the first seat in
    // order that can still act, or null when there is none.
    for (std::int32_t pos = 1; pos < kSeats; ++pos) {
        if (auto p = players->GetPlayerByPos(pos); p && inPlay(*p)) {
            return p;
        }
    }
    return nullptr;
}

std::int64_t MobileTexasMainView::getMaxBet() const {
    auto* players = managerPlayerModel.get();
    std::int64_t top = 0;
    if (players) {
        // Folded and all-in players count too, because their bets still set the amount to match.
        // Without players the result is 0.
        for (const auto& [key, p] : players->DicPlayers()) {
            top = std::max(top, p->CurrentBet());
        }
    }
    return top;
}

}  // namespace quorva::games::texas
