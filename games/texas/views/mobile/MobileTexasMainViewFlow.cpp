// The table states, the turn steps, the action group and auto toggles, and the
// full status of the phone table.
#include <array>
#include <string>

#include "common/format/MoneyHelper.h"
#include "games/texas/views/mobile/MobileTexasMainView.h"
#include "games/texas/views/parts/ViewRefs.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "protocol/texas/TexasCodes.h"

namespace quorva::games::texas {
namespace {

using protocol::texas::KeyStatusPlayer;
using protocol::texas::TexasTableState;

constexpr std::int32_t kFold = static_cast<std::int32_t>(KeyStatusPlayer::Fold);
constexpr std::int32_t kAllIn = static_cast<std::int32_t>(KeyStatusPlayer::AllIn);

// Such a player has no more decisions in this hand, so callers cover the own action group instead
// of offering the auto toggles.
bool foldedOrAllIn(const ITexasHoldemPlayerModel& p) {
    return p.StatusPlayer() == kFold || p.StatusPlayer() == kAllIn;
}

void showButton(ui::Button* button, bool on) {
    if (button != nullptr) {
        button->gameObject().setActive(on);
    }
}

}  // namespace

void MobileTexasMainView::setStateLabel(std::int32_t state) {
    if (auto* label = TxtGameState.get()) {
        label->setText(
            std::string(protocol::texas::tableStateLabel(static_cast<TexasTableState>(state))));
    }
}

// Brings the table back to its state between hands, for Waiting and ReadyToStart. It also resets
// player statuses in the model through ResetPlayer. The action buttons stay visible under
// CoverBtnAction, which StartGameThread takes away once the own player is in a hand.
void MobileTexasMainView::clearTable() {
    ClearCardOnTable();
    HideHighLightCard();
    if (auto* chips = ChipView.get()) {
        chips->ClearAllPlayerChip();
        chips->ClearAllCenterChip();
    }
    ResetRole();
    ResetPlayer();
    ShowGroupBtnAction(true);
    show(CoverBtnAction, true);
}

void MobileTexasMainView::gatherChips() {
    auto* table = tableModel.get();
    // Chips move to the centre only when the table asks for it, so a street without new bets can
    // leave them. Absent pots are passed as an empty list.
    if (auto* chips = ChipView.get(); chips != nullptr && table && table->IsGatherChip()) {
        chips->GatherChipToCenter(table->ChipPots().value_or(std::vector<std::int64_t>{}));
    }
}

// Applies a change of table state. The note and the seats' action marks are cleared first for any
// state, and the cases then switch back on what they need. A state without a case still gets these
// resets and its label.
void MobileTexasMainView::EventGameInfo() {
    auto* table = tableModel.get();
    if (!table) {
        return;
    }
    if (auto* note = TxtNote.get()) {
        note->gameObject().setActive(false);
    }
    ResetActionAllPlayer();
    UpdateButtonPlus();
    const std::int32_t state = table->TableState();
    const auto cards = table->CenterCards().value_or(std::vector<std::int32_t>{});
    switch (static_cast<TexasTableState>(state)) {
        case TexasTableState::Waiting:
            UpdateRaiseSlider(0, 0);
            HideBtnStartGame();
            clearTable();
            if (auto* note = TxtNote.get()) {
                note->gameObject().setActive(true);
            }
            break;
        case TexasTableState::ReadyToStart: {
            UpdateRaiseSlider(0, 0);
            clearTable();
            const auto own = me();
            // A credit equal to the big blind is enough: with a blind of 100, 100 shows the start
            // button and 99 shows the note.
            if (own && own->Credit() >= table->BigBlindValue()) {
                ShowBtnStartGame();
            } else if (auto* note = TxtNote.get()) {
                note->gameObject().setActive(true);
            }
            break;
        }
        case TexasTableState::PreFlop:
            // Must come before UpdateButtonByState, which can lead to ShowToggleAuto; that reads
            // AutoState and would tick the choice made in the last hand.
            table->AutoState(0);
            ResetStayGift();
            HideBtnStartGame();
            UpdateButtonByState();
            playSound("voice_preflop");
            break;
        case TexasTableState::Flop:
            OpenThreeCard(cards);
            gatherChips();
            UpdateButtonByState();
            playSound("voice_flop");
            break;
        case TexasTableState::Turn:
            openBoardCard(3, "Turn");
            gatherChips();
            UpdateButtonByState();
            playSound("voice_turn");
            break;
        case TexasTableState::River:
            openBoardCard(4, "River");
            gatherChips();
            UpdateButtonByState();
            playSound("voice_river");
            break;
        case TexasTableState::ShowDown:
            UpdateRaiseSlider(0, 0);
            HideHighLightCard();
            ShowGroupBtnAction(true);
            show(CoverBtnAction, true);
            // Opens the cards still missing, one per second, when the hand ended early. After an
            // all-in on the flop these are the fourth and fifth; cards already open are skipped.
            ShowAllCenterCard(cards, true);
            gatherChips();
            playSound("voice_showdown");
            break;
        default:
            break;
    }
    setStateLabel(state);
}

// Expects a table model, which EventGameInfo has checked, and an index of 3 or 4. The size must
// exceed the index, so the turn needs at least four cards; with fewer the error is logged and the
// board stays as it is.
void MobileTexasMainView::openBoardCard(std::size_t index, const char* street) {
    const auto cards = tableModel.get()->CenterCards();
    if (!cards || cards->size() <= index) {
        log::error(std::string("MobileTexasMainView:: ") + street + " with " +
                   std::to_string(cards ? cards->size() : 0) + " board cards");
        return;
    }
    if (index == 3) {
        OpenCardFourth((*cards)[index]);
    } else {
        OpenCardFifth((*cards)[index]);
    }
}

// Sets the own buttons for a new street, before anyone's turn is known. An onlooker or a player
// outside the hand keeps the present buttons.
void MobileTexasMainView::UpdateButtonByState() {
    const auto own = me();
    if (!own || !own->IsOnGame()) {
        return;
    }
    if (foldedOrAllIn(*own)) {
        ShowGroupBtnAction(true);
        show(CoverBtnAction, true);
    } else {
        ShowToggleAuto();
    }
}

// Puts the three buttons back to their plain labels and makes them visible, undoing what
// ShowOwnTurn did, such as a hidden check button or an "All-in" label. The auto toggles go first
// because the two groups take turns on screen.
void MobileTexasMainView::ShowGroupBtnAction(bool isInteractable) {
    HideToggleAuto();
    show(GroupBtnAction, true);
    const std::array<std::pair<ui::Button*, const char*>, 3> buttons{{
        {BtnCheck.get(), "Check"},
        {BtnFold.get(), "Fold"},
        {BtnRaise.get(), "Raise"},
    }};
    for (const auto& [button, text] : buttons) {
        if (button != nullptr) {
            showButton(button, true);
            setButtonText(button, text);
            button->setInteractable(isInteractable);
        }
    }
}

void MobileTexasMainView::HideGroupBtnAction() {
    show(GroupBtnAction, false);
}

void MobileTexasMainView::switchTogglesOff() {
    for (ui::Toggle* toggle : {BtnCheckFold.get(), BtnCallAny.get()}) {
        if (toggle != nullptr) {
            toggle->setIsOn(false);
        }
    }
}

// Both toggles are cleared before AutoState is read, so at most one ends up on: 1 ticks
// BtnCheckFold, 2 ticks BtnCallAny, and other values leave both off.
void MobileTexasMainView::ShowToggleAuto() {
    show(GroupBtnAction, false);
    switchTogglesOff();
    show(GroupBtnAuto, true);
    auto* table = tableModel.get();
    const std::int32_t autoState = table ? table->AutoState() : 0;
    if (autoState == 1 && BtnCheckFold) {
        BtnCheckFold->setIsOn(true);
    } else if (autoState == 2 && BtnCallAny) {
        BtnCallAny->setIsOn(true);
    }
}

void MobileTexasMainView::HideToggleAuto() {
    switchTogglesOff();
    show(GroupBtnAuto, false);
}

// Labels the buttons by comparing the slider minimum with the own credit. Minimum 0 gives Check
// and Bet; 200 against a credit of 1000 gives Call and Raise; 1000 against 1000 leaves no room to
// raise, so the check button is hidden and the raise button reads All-in. Callers hide the auto
// toggles first.
void MobileTexasMainView::ShowOwnTurn() {
    auto* table = tableModel.get();
    const auto own = me();
    const std::int64_t min = table ? table->RaiseSliderMin() : 0;
    const std::int64_t credit = own ? own->Credit() : 0;
    if (min == 0) {
        showButton(BtnCheck.get(), true);
        setButtonText(BtnCheck.get(), "Check");
        setButtonText(BtnRaise.get(), "Bet");
    } else if (min < credit) {
        showButton(BtnCheck.get(), true);
        setButtonText(BtnCheck.get(), "Call " + common::MoneyHelper::ConvertMoney_3(min));
        setButtonText(BtnRaise.get(), "Raise");
    } else {
        showButton(BtnCheck.get(), false);
        setButtonText(BtnRaise.get(), "All-in");
    }
    show(GroupBtnAction, true);
}

// Handles one turn step in two halves: it settles the seat that just acted, then starts the timer
// of the seat on turn. Either player may be absent. If the own player is next, the stored auto
// choice is played or the action buttons are offered.
void MobileTexasMainView::EventStepInfo() {
    auto* players = managerPlayerModel.get();
    auto* table = tableModel.get();
    if (!players || !table) {
        return;
    }
    const std::string prevKey = players->PrevPlayer();
    if (const auto prev = players->GetPlayer(prevKey); prev != nullptr) {
        EndTimeTurn(prev->PosOnClient());
        SetPlayerAction(prev->PosOnClient(), prev->StatusPlayer());
        if (auto* s = seat(prev->PosOnClient())) {
            s->UpdatePlayerMoney(prev->Credit());
        }
        if (isMe(prev)) {
            UpdateBalance(prev->Credit());
            UpdateMoneyOnTable(prev->TotalMoneyOnTable());
            UpdateRaiseSlider(RaiseLimits::Of(*table));
            // After a fold or an all-in the own player has nothing left to choose, so the group is
            // covered; otherwise the toggles allow a choice ahead of the next turn.
            if (foldedOrAllIn(*prev)) {
                ShowGroupBtnAction(true);
                show(CoverBtnAction, true);
                UpdateButtonPlus();
                HideHighLightCard();
            } else {
                ShowToggleAuto();
            }
        } else if (players->PrevBet() > 0) {
            if (auto* chips = ChipView.get()) {
                chips->BetOrRaise(prev->PosOnClient(), players->PrevBet(), prev->CurrentBet());
            }
        }
    }
    const auto cur = players->GetPlayer(players->CurrentPlayer());
    // Provisional timers end here; the current seat's carries on into its real timer.
    for (const auto& [pos, view] : PlayersDict) {
        // With nobody on turn, every provisional timer is ended.
        if (view && view->triggerFakeCountDown && (!cur || pos != cur->PosOnClient())) {
            view->EndTimeTurn();
        }
    }
    if (!cur) {
        return;
    }
    RunTimeTurn(cur->PosOnClient(), static_cast<float>(cur->RemainTime()),
                static_cast<float>(cur->ThinkingTime()));
    SetPlayerAction(cur->PosOnClient(), 0);
    if (!isMe(cur)) {
        return;
    }
    playSound("check");
    // AutoState 0 leaves the decision to the player and returns, so the action buttons stay. The
    // other values go on to ShowToggleAuto below.
    switch (table->AutoState()) {
        case 0:
            HideToggleAuto();
            ShowOwnTurn();
            return;
        // The check button doubles as call, so this choice goes through the same handler whether
        // or not there is a bet to match.
        case 2:
            CheckOnClick();
            break;
        case 1:
            // A minimum of 0 means that staying in is free, so the hand is folded only when there
            // is something to pay: 200 folds, 0 checks.
            if (table->RaiseSliderMin() != 0) {
                FoldOnClick();
            } else {
                CheckOnClick();
            }
            break;
        default:
            break;
    }
    // Reads AutoState again, so the toggles show whatever value it holds after the click handler
    // has run.
    ShowToggleAuto();
}

// Builds the whole table from the models, as when a player enters during a hand. Seats are
// assigned first because everything after looks up views by client seat; then come players, table
// items, and last the parts that need an own player.
void MobileTexasMainView::ResponseTexasStatus() {
    auto* players = managerPlayerModel.get();
    auto* table = tableModel.get();
    if (!players || !table) {
        return;
    }
    using common::MoneyHelper;
    const std::int64_t bb = table->BigBlindValue();
    if (auto* note = TxtNote.get()) {
        // The minimum shown is 15 big blinds, so a blind of 100 reads as a minimum of 1500 before
        // formatting.
        note->setText("Require <color=#FEFE01>2</color> players  - Min <color=#FEFE01>" +
                      MoneyHelper::ConvertMoney_3(15 * bb) + "</color> \nSB: <color=yellow>" +
                      MoneyHelper::ConvertMoney_3(table->SmallBlindValue()) +
                      "</color> - BB: <color=yellow>" + MoneyHelper::ConvertMoney_3(bb) +
                      "</color>");
        // Relies on the order of TexasTableState: every state numbered below PreFlop shows the
        // note.
        note->gameObject().setActive(table->TableState() <
                                     static_cast<std::int32_t>(TexasTableState::PreFlop));
    }
    const auto own = me();
    const bool onGame = isTableOnGame();
    if (own && own->IsOnGame()) {
        UpdateRaiseSlider(RaiseLimits::Of(*table));
        // Same re-seating as in StartGameThread but without the roll. Offset first, then players,
        // then the three role indexes, which are replaced by client seats. An own seat of 0 needs
        // no shift.
        if (own->PosOnClient() != 0) {
            players->DifPosServer(own->PosOnServer());
            for (const auto& [key, p] : players->DicPlayers()) {
                p->PosOnClient(players->GetPosOnClient(p->PosOnServer()));
            }
            table->DealerIndex(players->GetPosOnClient(table->DealerIndex()));
            table->BigBlindIndex(players->GetPosOnClient(table->BigBlindIndex()));
            table->SmallBlindIndex(players->GetPosOnClient(table->SmallBlindIndex()));
        }
    }
    for (const auto& [key, p] : players->DicPlayers()) {
        auto* s = seat(p->PosOnClient());
        if (s == nullptr) {
            continue;
        }
        s->ShowAvatar(p->AvatarKey(), p->GenderKey());
        s->ShowInfo(p->Username(), p->Credit());
        if (auto* gift = s->GiftEffecObj.get()) {
            const auto& stay = p->StayGifts();
            auto* pictures = sprites.get();
            // Only the latest gift is shown, under a sprite name made of its ID and "_Icon". In
            // other cases the seat's gift is hidden, so one from an earlier player does not
            // remain.
            if (!stay.empty() && pictures && stay.back().GiftID) {
                gift->ShowStayGift(pictures->sprite(*stay.back().GiftID + "_Icon"));
            } else {
                gift->HideStayGift();
            }
        }
        if (onGame) {
            if (!p->IsOnGame()) {
                s->UpdateStateWhenOnGame(-1);
            } else {
                s->UpdateStateWhenOnGame(p->StatusPlayer());
                // This includes the own seat, whose mini cards are replaced by open ones further
                // down when both cards are known.
                s->ShowMiniCard();
                if (auto* chips = ChipView.get(); chips != nullptr && p->CurrentBet() != 0) {
                    chips->BetOrRaise(p->PosOnClient(), p->CurrentBet(), p->CurrentBet());
                }
            }
        }
    }
    if (onGame) {
        SetRoleDealer(table->DealerIndex());
        SetRoleBigBlind(table->BigBlindIndex());
        SetRoleSmallBlind(table->SmallBlindIndex());
        if (auto* chips = ChipView.get(); chips != nullptr && table->ChipPots()) {
            chips->SetUpChipAtCenter(*table->ChipPots());
        }
        if (table->CenterCards()) {
            // Without the effect the board appears at once, since these cards were dealt before
            // this status arrived.
            ShowAllCenterCard(*table->CenterCards(), false);
        }
        if (const auto cur = players->GetPlayer(players->CurrentPlayer())) {
            RunTimeTurn(cur->PosOnClient(), static_cast<float>(players->RemainTime()),
                        static_cast<float>(cur->ThinkingTime()));
        }
    }
    // An onlooker's table is complete here; the rest concerns the own seat, buttons and balance.
    if (!own) {
        return;
    }
    players->MeOnSit(true);
    ShowCoverBottom(false);
    const bool inHand = own->IsOnGame();
    if (inHand && own->StatusPlayer() != kFold && isTableOnGameIncludeShowDown() && BtnPlus) {
        BtnPlus->setInteractable(false);
    }
    if (inHand && onGame) {
        auto* s = seat(own->PosOnClient());
        const auto cards = own->Cards();
        if (s != nullptr && cards.size() == 2) {
            s->ShowBigCard(cards[0], cards[1]);
            s->HideMiniCard();
            // Both open cards enter CardOnTable, as showHoleCards does for cards revealed during
            // play.
            for (std::size_t i = 0; i < 2 && i < s->BigCard.size(); ++i) {
                AddCardToDict(cards[i], s->BigCard[i].get());
            }
        }
        UpdateMoneyOnTable(own->TotalMoneyOnTable());
        auto* extension = texasExtensionModel.get();
        // Without the extension model the value is -1, which stands for no shielded card. If one
        // of the own cards matches, the mark with the same index lights up.
        const std::int32_t shield = extension ? extension->OwnShieldCard() : -1;
        if (cards.size() == 2 && HighLightCard.size() == 2) {
            if (cards[0] == shield) {
                show(HighLightCard[0], true);
            } else if (cards[1] == shield) {
                show(HighLightCard[1], true);
            }
        }
        if (s != nullptr) {
            s->UpdateStateWhenOnGame(own->StatusPlayer());
        }
        // The own turn is found by user key. Away from it the toggles are shown; on it the action
        // buttons appear only with AutoState 0, as in EventStepInfo.
        const bool isCurrent = players->CurrentPlayer() == own->UserKey();
        if (!isCurrent) {
            ShowToggleAuto();
        }
        if (own->StatusPlayer() != kFold && BtnPlus) {
            BtnPlus->setInteractable(false);
        }
        show(CoverBtnAction, false);
        if (isCurrent) {
            playSound("check");
            if (table->AutoState() == 0) {
                HideToggleAuto();
                ShowOwnTurn();
            }
        }
    } else if (table->TableState() == static_cast<std::int32_t>(TexasTableState::ReadyToStart) &&
               own->Credit() >= bb) {
        ShowBtnStartGame();
    }
    ShowBtnStandUp();
    table->Balance(own->Credit());
    UpdateBalance(own->Credit());
}

}  // namespace quorva::games::texas
