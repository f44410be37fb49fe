// The desktop table's game flow: the status, table states, turn steps, the
// start of a hand and the showdown, each read from the room's models.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/format/MoneyHelper.h"
#include "games/texas/layouts/desktop/DefaultTexasHoldemMainView.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace quorva::games::texas {
namespace {

// Turns the room's models into what the desktop table shows. ResponseTexasStatus redraws a whole
// table at once, while the Event methods apply single changes: a new table state, a player's move,
// the start of a hand, shown cards and the payout. Starting a hand and paying it out take time, so
// each runs as a routine that waits between its steps, and models can change during those waits.
// Seats are addressed by client position, so server positions must be converted before anything is
// drawn from them.
constexpr std::int32_t kFold = 1;

bool drawsSeatStates(std::int32_t state) {
    // States 2 to 5 are Pre-Flop to River in kStateTexts, the betting rounds.
    return state >= 2 && state <= 5;
}

bool drawsTable(std::int32_t state) {
    // State 7, Calculate, also draws the roles, pots and board, though seat states are no longer
    // drawn then.
    return drawsSeatStates(state) || state == 7;
}

void setLabel(const engine::Ref<ui::Button>& button, const std::string& text) {
    if (auto* b = button.get()) {
        if (auto* label = b->gameObject().getComponentInChildren<ui::Text>(true)) {
            label->setText(text);
        }
    }
}

void showButton(const engine::Ref<ui::Button>& button, bool on) {
    if (auto* b = button.get()) {
        b->gameObject().setActive(on);
    }
}

// Indexed by table state, so the order of the entries must match the state numbers that
// EventGameInfo switches on.
constexpr std::array<const char*, 8> kStateTexts{"Waitting for new player",
                                                 "Ready to start game",
                                                 "Pre-Flop",
                                                 "Flop",
                                                 "Turn",
                                                 "River",
                                                 "ShowDown",
                                                 "Calculate"};

}  // namespace

const char* DefaultTexasHoldemMainView::GameStateText(std::int32_t gameState) {
    return gameState >= 0 && gameState < static_cast<std::int32_t>(kStateTexts.size())
               ? kStateTexts[static_cast<std::size_t>(gameState)]
               : "";
}

// Finds the local user's player by user key. The result is null when a model, the user item or its
// key is missing, so callers must test it before use.
PlayerModelPtr DefaultTexasHoldemMainView::own() const {
    auto* players = managerPlayerModel.get();
    auto* user = userModel.get();
    const auto item = user != nullptr ? user->UserItem() : nullptr;
    if (players == nullptr || !item || !item->UserKey) {
        return nullptr;
    }
    return players->GetPlayer(*item->UserKey);
}

bool DefaultTexasHoldemMainView::isOwn(const PlayerModelPtr& player) const {
    auto* user = userModel.get();
    return player && user != nullptr && user->IsMe(player->UserKey());
}

// Two hole cards face up on the player's seat; other counts are drawn as far
// as they go (logged).
void DefaultTexasHoldemMainView::showHoleCards(const ITexasHoldemPlayerModel& player) {
    auto* s = seat(player.PosOnClient());
    if (s == nullptr) {
        return;
    }
    const auto cards = player.Cards();
    if (cards.size() != 2) {
        log::warning("DefaultTexasHoldemMainView:: " + std::to_string(cards.size()) +
                     " hole cards for seat " + std::to_string(player.PosOnClient()));
    }
    // A missing card is passed as 0, so a single card 12 is drawn as (12, 0). The loop below files
    // just the ids that exist, which lets ShowWinCard dim or raise hole cards along with the
    // board.
    s->ShowBigCard(!cards.empty() ? cards[0] : 0, cards.size() > 1 ? cards[1] : 0);
    s->HideMiniCard();
    for (std::size_t i = 0; i < cards.size() && i < s->BigCard.size(); ++i) {
        AddCardToDict(cards[i], s->BigCard[i].get());
    }
}

void DefaultTexasHoldemMainView::ResponseTexasStatus() {
    auto* players = managerPlayerModel.get();
    auto* table = tableModel.get();
    if (players == nullptr || table == nullptr) {
        return;
    }
    const std::int32_t state = table->TableState();
    auto* chips = chipView.get();
    std::size_t seated = 0;
    std::size_t bets = 0;
    for (const auto& [key, p] : players->DicPlayers()) {
        auto* s = p ? seat(p->PosOnClient()) : nullptr;
        if (s == nullptr) {
            continue;
        }
        ++seated;
        s->ShowAvatar(p->AvatarKey());
        s->ShowInfo(p->Username(), p->Credit());
        if (drawsSeatStates(state)) {
            // A seated player who is not in the hand is drawn with -1 in place of a status.
            s->UpdateStateWhenOnGame(p->IsOnGame() ? p->StatusPlayer() : -1);
        }
        if (chips != nullptr && p->CurrentBet() != 0) {
            // The whole current bet is passed as both amounts, because a redraw has no single
            // latest step to show. EventStepInfo passes the latest bet and the total separately.
            chips->BetOrRaise(p->PosOnClient(), p->CurrentBet(), p->CurrentBet());
            ++bets;
        }
        if (p->IsOnGame()) {
            s->ShowMiniCard();
        }
    }
    // Runs after the seat loop because that loop shows mini cards for everyone in the hand;
    // showHoleCards then swaps the own ones for the face-up pair.
    if (const auto me = own()) {
        if (me->IsOnGame()) {
            showHoleCards(*me);
            if (auto* s = seat(me->PosOnClient())) {
                s->UpdateStateWhenOnGame(me->StatusPlayer());
            }
        }
        ShowBtnStandUp();
        UpdateBalance(me->Credit());
    }
    std::size_t pots = 0;
    std::size_t board = 0;
    if (drawsTable(state)) {
        SetRoleDealer(table->DealerIndex());
        SetRoleBigBlind(table->BigBlindIndex());
        SetRoleSmallBlind(table->SmallBlindIndex());
        if (chips != nullptr && table->ChipPots()) {
            chips->SetUpChipAtCenter(*table->ChipPots());
            pots = table->ChipPots()->size();
        }
        if (table->CenterCards()) {
            ShowCenterCard_NoEffect(*table->CenterCards());
            board = table->CenterCards()->size();
        }
    }
    log::info("DefaultTexasHoldemMainView:: status drawn: state " + std::to_string(state) + ", " +
              std::to_string(seated) + " seats, " + std::to_string(bets) + " bets, " +
              std::to_string(pots) + " pots, " + std::to_string(board) + " board cards");
}

void DefaultTexasHoldemMainView::gatherChips() {
    auto* table = tableModel.get();
    if (auto* chips = chipView.get();
        chips != nullptr && table != nullptr && table->IsGatherChip()) {
        // When the model has no pots, an empty list is passed, so the chips are still gathered.
        chips->GatherChipToCenter(table->ChipPots().value_or(std::vector<std::int64_t>{}));
    }
}

// Board place k (3 or 4) from the model; a shorter board is logged.
void DefaultTexasHoldemMainView::openBoardPlace(std::size_t k) {
    const auto cards = tableModel.get()->CenterCards();
    // The board must reach past place k. Four cards at the Turn (k = 3) open the fourth place
    // after a warning about the length; the same four at the River (k = 4) open nothing.
    if (!cards || cards->size() <= k) {
        log::warning("DefaultTexasHoldemMainView:: a board of " +
                     std::to_string(cards ? cards->size() : 0) + " cards has no place " +
                     std::to_string(k));
        return;
    }
    if (cards->size() != kBoard) {
        log::warning("DefaultTexasHoldemMainView:: a board of " + std::to_string(cards->size()) +
                     " cards");
    }
    if (k == 3) {
        OpenCardFourth((*cards)[k]);
    } else {
        OpenCardFifth((*cards)[k]);
    }
}

void DefaultTexasHoldemMainView::EventGameInfo() {
    auto* table = tableModel.get();
    if (table == nullptr) {
        return;
    }
    const auto me = own();
    // The action marks are reset at every table state, before the state's own changes are drawn.
    ResetActionAllPlayer();
    const std::int32_t state = table->TableState();
    const auto autoUnlessFolded = [&] {
        // A user without a player at the table, or one who has folded, gets no auto toggles, since
        // there is no later turn in this hand to preselect.
        if (me && me->StatusPlayer() != kFold) {
            ShowToggleAuto();
        }
    };
    const auto clear = [&] {
        ClearCardOnTable();
        if (auto* chips = chipView.get()) {
            chips->ClearAllChip();
        }
        ResetRole();
        ResetPlayer();
    };
    switch (state) {
        case 0:
            HideBtnStartGame();
            clear();
            break;
        case 1:
            clear();
            // The start button is offered only to a user who has a player at the table, and only
            // after the previous hand has been cleared away.
            if (me) {
                ShowBtnStartGame();
            }
            break;
        case 2:
            HideBtnStartGame();
            if (me) {
                ShowToggleAuto();
            }
            break;
        case 3:
            // A missing board becomes an empty list, which OpenThreeCard logs and leaves undrawn.
            OpenThreeCard(table->CenterCards().value_or(std::vector<std::int32_t>{}));
            gatherChips();
            autoUnlessFolded();
            break;
        case 4:
        case 5:
            // The state maps to a zero-based board place: 4 (Turn) opens place 3, and 5 (River)
            // opens place 4.
            openBoardPlace(static_cast<std::size_t>(state - 1));
            gatherChips();
            autoUnlessFolded();
            break;
        case 6:
            HideToggleAuto();
            // Opens whatever places are still closed, for example when the hand reaches the
            // showdown before all five cards were out.
            ShowCenterCard_NoEffect(table->CenterCards().value_or(std::vector<std::int32_t>{}));
            gatherChips();
            break;
        default:
            break;
    }
    ShowGameState(state);
}

void DefaultTexasHoldemMainView::ShowGameState(std::int32_t gameState) {
    if (auto* label = TxtGameState.get()) {
        label->setText(GameStateText(gameState));
    }
}

void DefaultTexasHoldemMainView::ClearCardOnTable() {
    for (const auto& s : ListPlayerObj) {
        if (auto* view = s.get()) {
            view->HideMiniCard();
            view->HideBigCard();
        }
    }
    HideAllCenterCard();
    // Old ids must go, or ShowWinCard would dim and lift cards left over from the last hand.
    CardOnTable.clear();
    // Minus one lies outside the ranks, so this hides the banner.
    ShowRankCard(-1);
}

void DefaultTexasHoldemMainView::EventStepInfo() {
    auto* players = managerPlayerModel.get();
    auto* table = tableModel.get();
    if (players == nullptr || table == nullptr) {
        return;
    }
    // The finished move is drawn before the next turn begins: chips, timer, status and credit of
    // the previous player come first. An empty key means there was no previous player and skips
    // this part.
    if (const auto prev =
            players->PrevPlayer().empty() ? nullptr : players->GetPlayer(players->PrevPlayer())) {
        const std::int32_t pos = prev->PosOnClient();
        // A check or a fold adds no bet, so no chips move for it.
        if (auto* chips = chipView.get(); chips != nullptr && players->PrevBet() > 0) {
            chips->BetOrRaise(pos, players->PrevBet(), prev->CurrentBet());
        }
        EndTimeTurn(pos);
        SetPlayerAction(pos, prev->StatusPlayer());
        if (auto* s = seat(pos)) {
            s->UpdatePlayerMoney(prev->Credit());
        }
        // After the user's own move, the balance, the stake on the table and the raise bounds are
        // refreshed. The auto toggles return for the next turn unless the move was a fold.
        if (isOwn(prev)) {
            UpdateBalance(prev->Credit());
            UpdateMoneyOnTable(prev->TotalMoneyOnTable());
            UpdateRaiseSlider(RaiseLimits::Of(*table));
            if (prev->StatusPlayer() != kFold) {
                ShowToggleAuto();
            }
        }
    }
    const auto cur =
        players->CurrentPlayer().empty() ? nullptr : players->GetPlayer(players->CurrentPlayer());
    if (!cur) {
        return;
    }
    RunTimeTurn(cur->PosOnClient(), cur->RemainTime());
    // Zero replaces the status left from this player's earlier move now that the turn is theirs
    // again.
    SetPlayerAction(cur->PosOnClient(), 0);
    if (!isOwn(cur)) {
        HideGroupBtnAction();
        return;
    }
    const std::int64_t min = table->RaiseSliderMin();
    // A preselected choice is played at once and the action buttons are not opened. State 1 folds
    // when there is an amount to match and checks when there is none; any other nonzero state goes
    // through CheckOnClick whatever the amount.
    switch (table->AutoState()) {
        case 0:
            break;
        case 1:
            min != 0 ? FoldOnClick() : CheckOnClick();
            ShowToggleAuto();
            return;
        default:
            CheckOnClick();
            ShowToggleAuto();
            return;
    }
    HideToggleAuto();
    // The slider's minimum serves as the amount to call. At 0 the buttons read Check and Bet; at
    // 200 with a credit of 1000 they read Call and Raise. At 200 with a credit of 200 the
    // comparison fails, so the call button is hidden and All-in remains.
    if (min == 0) {
        showButton(BtnCheck, true);
        setLabel(BtnCheck, "Check");
        setLabel(BtnRaise, "Bet");
    } else if (min < cur->Credit()) {
        showButton(BtnCheck, true);
        setLabel(BtnCheck, "Call " + common::MoneyHelper::ConvertMoneyWithoutSpaceUnit4(min));
        setLabel(BtnRaise, "Raise");
    } else {
        showButton(BtnCheck, false);
        setLabel(BtnCheck, "Check");
        setLabel(BtnRaise, "All-in");
    }
    ShowGroupBtnAction();
}

void DefaultTexasHoldemMainView::EventUpdateMinBet() {
    if (auto* table = tableModel.get()) {
        // Moves the slider's bounds without touching the turn or the buttons.
        UpdateRaiseSlider(RaiseLimits::Of(*table));
    }
}

void DefaultTexasHoldemMainView::EventStartGame() {
    startRoutine(StartGameThread());
}

engine::Routine DefaultTexasHoldemMainView::StartGameThread() {
    auto* players = managerPlayerModel.get();
    auto* table = tableModel.get();
    if (players == nullptr || table == nullptr) {
        co_return;
    }
    // Kept for the later steps: a stand-up mid-routine leaves the seat drawn.
    const auto me = own();
    // The table is turned only when the user plays this hand and is not yet at client seat 0.
    if (me && me->IsOnGame() && me->PosOnClient() != 0) {
        AllStandUp();
        // The new offset must be set before GetPosOnClient is asked for the seats below.
        players->DifPosServer(me->PosOnServer());
        // Read before the loop overwrites the client positions, because RollPosition needs the
        // seat the user came from.
        const std::int32_t old = me->PosOnClient();
        for (const auto& [key, p] : players->DicPlayers()) {
            if (p) {
                p->PosOnClient(players->GetPosOnClient(p->PosOnServer()));
                PlayerSitDown(p->Username(), p->AvatarKey(), p->PosOnClient());
            }
        }
        UpdateMoneyOnTable(me->TotalMoneyOnTable());
        // Players are already drawn at their new seats here. The roll then starts each seat object
        // at the home it is turning away from: with old = 3, seat 0 begins at home 3 and travels
        // to its own.
        RollPosition(old);
        table->Balance(me->Credit());
    }
    // Half a second outlasts the 0.4 second roll, so roles and cards are not drawn onto moving
    // seats.
    co_await engine::waitSeconds(kStartWait);

    // Converted once per start-of-hand event; without a new one the seats are
    // already client seats.
    if (table->RolesOnServer()) {
        // Must follow the rotation above, so that the roles are converted with the new offset.
        // Clearing the flag afterwards keeps a second start from converting client seats again.
        table->DealerIndex(players->GetPosOnClient(table->DealerIndex()));
        table->BigBlindIndex(players->GetPosOnClient(table->BigBlindIndex()));
        table->SmallBlindIndex(players->GetPosOnClient(table->SmallBlindIndex()));
        table->RolesOnServer(false);
    } else {
        log::warning("DefaultTexasHoldemMainView:: a hand starts with no new role seats");
    }
    SetRoleDealer(table->DealerIndex());
    SetRoleBigBlind(table->BigBlindIndex());
    SetRoleSmallBlind(table->SmallBlindIndex());
    std::vector<std::int32_t> playing;
    for (const auto& [key, p] : players->DicPlayers()) {
        if (!p) {
            continue;
        }
        if (auto* chips = chipView.get(); chips != nullptr && p->CurrentBet() != 0) {
            chips->BetOrRaise(p->PosOnClient(), p->CurrentBet(), p->CurrentBet());
        }
        if (auto* s = seat(p->PosOnClient())) {
            s->UpdatePlayerMoney(p->Credit());
        }
        if (isOwn(p)) {
            UpdateBalance(p->Credit());
        }
        if (p->IsOnGame()) {
            playing.push_back(p->PosOnClient());
        }
    }
    // DicPlayers is not ordered by client seat, so the seats are sorted before DealOrder rotates
    // them: 0, 3, 6 with the small blind at 3 are dealt as 3, 6, 0.
    std::sort(playing.begin(), playing.end());
    DealCard(table->SmallBlindIndex(), playing);
    // Leaves time for the deal before the own cards are turned up. Three players wait 0.9 seconds;
    // their sixth card leaves after five gaps of 0.1 and flies for 0.3, landing at about 0.8.
    co_await engine::waitSeconds(kDealPerSeat * static_cast<float>(playing.size()));

    if (me) {
        // A player outside the hand holds no cards of it: its seat stays as dealt.
        if (me->IsOnGame()) {
            showHoleCards(*me);
        }
        ShowBtnStandUp();
        table->Balance(me->Credit());
    }
}

void DefaultTexasHoldemMainView::EventFlipCard() {
    auto* players = managerPlayerModel.get();
    if (players == nullptr) {
        return;
    }
    for (const auto& [key, p] : players->DicPlayers()) {
        // Turns up the hands of just those players the model marks as showing; the others keep
        // their cards as they are.
        if (p && p->IsShowCard()) {
            showHoleCards(*p);
        }
    }
}

void DefaultTexasHoldemMainView::EventCalculating() {
    startRoutine(CalculatingThread());
}

engine::Routine DefaultTexasHoldemMainView::CalculatingThread() {
    auto* players = managerPlayerModel.get();
    if (players == nullptr) {
        co_return;
    }
    // The result is copied into the routine, so the list of pots stays the same across the waits
    // even if the model receives new data.
    const auto info = players->CalculatingInfoObject();
    const auto pots = info.WinInfos.value_or(std::vector<protocol::texas::WinInfo>{});
    for (const auto& pot : pots) {
        std::int32_t rank = -1;
        std::vector<std::int32_t> winCards;
        std::vector<std::int32_t> winSeats;
        std::string paidTo;
        for (const auto& w : pot.PlayerWins.value_or(std::vector<protocol::texas::PlayerWin>{})) {
            // Taken before the player lookup, so the banner still shows the winning rank when the
            // winner has left. With several winners, the last one's status counts.
            rank = w.Status;
            // Read now: a player may have left while the previous pot showed.
            const auto p = players->GetPlayer(w.UserKey.value_or(""));
            if (!p) {
                continue;
            }
            // The credit from the result is set as the new balance, not added to the old one, so
            // paying out does not depend on the earlier value.
            p->Credit(w.Credit);
            if (auto* s = seat(p->PosOnClient())) {
                s->UpdatePlayerMoney(p->Credit());
                winSeats.push_back(p->PosOnClient());
                paidTo += (paidTo.empty() ? "" : ", ") + p->Username() + " " +
                          std::to_string(w.CreditWin);
            }
            if (isOwn(p)) {
                UpdateBalance(p->Credit());
            }
            if (w.CardWin && w.CardWin->Cards) {
                for (const std::int32_t id : *w.CardWin->Cards) {
                    // Winners who split a pot can share board cards, so each id is kept once: 4,
                    // 9, 17 and 4, 9, 22 give 4, 9, 17, 22.
                    if (std::find(winCards.begin(), winCards.end(), id) == winCards.end()) {
                        winCards.push_back(id);
                    }
                }
            }
        }
        ShowRankCard(rank);
        // With an empty list ShowWinCard would dim the whole table, so a pot that names no winning
        // cards leaves them as they are.
        if (!winCards.empty()) {
            ShowWinCard(winCards);
        }
        if (auto* chips = chipView.get(); chips != nullptr && !winSeats.empty()) {
            chips->PlayerWinChip(winSeats, pot.PotIndex);
        }
        log::info("DefaultTexasHoldemMainView:: pot " + std::to_string(pot.PotIndex) + " to " +
                  std::to_string(winSeats.size()) + " seats, " + paidTo);
        // Pots are shown one after another, each for 1.5 seconds, so a main pot and one side pot
        // take 3 seconds.
        co_await engine::waitSeconds(kPotSeconds);
    }
}

}  // namespace quorva::games::texas
