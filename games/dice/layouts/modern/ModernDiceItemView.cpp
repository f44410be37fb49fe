/*
 * Draws one bet box: its staked amount, its border and its win light. After init has found the
 * controls and restored the state of a running game, bets and moves of the player turn the border
 * yellow, record updates rewrite the amount, and the state code decides when the light goes on and
 * when everything is cleared. Yellow and the light stay until Reset, as no other step here takes
 * them away. Controls that were not found are skipped silently.
 */
#include "games/dice/layouts/modern/ModernDiceItemView.h"

#include "common/format/MoneyHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "protocol/dice/ConvertHelper.h"

namespace quorva::games::dice {
namespace {

using common::MoneyHelper;
using protocol::dice::ConvertHelper;

// A missing die gives 0, which equals none of the box numbers 1 to 8.
std::int32_t face(const std::shared_ptr<DiceWinItem>& die) {
    return die ? die->WhichDice : 0;
}

}  // namespace

void ModernDiceItemView::init() {
    diceItem = diceItemModel ? diceItemModel->DiceItem(diceCode) : nullptr;
    if (!diceItem) {
        log::warning("ModernDiceItemView:: the table holds no box " + std::to_string(diceCode) +
                     "; it shows no amount until its first update");
    }
    button_ = engine::Ref<ui::Button>(gameObject().getComponent<ui::Button>());
    if (auto* b = button_.get()) {
        b->onClick.replace([this] { click(); });
    }
    // References already set are kept, and the child names serve only for those left empty. The
    // lookups must come before the two calls at the end of init, which draw through these
    // references and do nothing where one is unset.
    if (!HighLightWin) {
        if (auto* light = gameObject().findChild("Light")) {
            HighLightWin = engine::Ref<ui::Image>(light->getComponent<ui::Image>());
        }
    }
    if (!TxtMoneyBet) {
        if (auto* money = gameObject().findChild("MoneyBet")) {
            TxtMoneyBet = engine::Ref<ui::Text>(money->getComponent<ui::Text>());
        }
    }
    if (!BoderDice) {
        BoderDice = engine::Ref<ui::Image>(gameObject().getComponent<ui::Image>());
    }
    highlighBetMoveHistory();
    UpdateView();
}

void ModernDiceItemView::click() {
    // The event carries a byte, which the box numbers 1 to 8 fit; the mediator widens it again.
    viewDispatcher().dispatch(CLICK_EVENT, static_cast<std::uint8_t>(diceCode));
    if (roomSoundModel) {
        roomSoundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

// Brings back the yellow border for a box opened during a game. A move marks its target only: from
// 2 to 5, box 5 turns yellow and box 2 does not. Unlike OnBet and OnMove there is no check of the
// user key, so the lists have to hold the player's own entries.
void ModernDiceItemView::highlighBetMoveHistory() {
    if (!diceBetMoveHistoryModel) {
        return;
    }
    for (const auto& bet : diceBetMoveHistoryModel->BetList()) {
        if (bet && bet->BetOn == diceCode) {
            SetBoderYellow();
        }
    }
    for (const auto& move : diceBetMoveHistoryModel->MoveList()) {
        if (move && move->MoveTo == diceCode) {
            SetBoderYellow();
        }
    }
}

void ModernDiceItemView::UpdateView() {
    // Without a record the amount counts as 0, and 0 is shown as no text at all.
    const std::int64_t amount = diceItem ? diceItem->Amount : 0;
    UpdateTxtMoneyBet(amount != 0 ? "$" + MoneyHelper::ConvertMoneyWithComma(amount) : "");
}

void ModernDiceItemView::UpdateTxtMoneyBet(const std::string& text) {
    if (auto* t = TxtMoneyBet.get()) {
        t->setText(text);
    }
}

// Draws from the record passed in and leaves diceItem alone, so a later UpdateView still reads the
// held record.
void ModernDiceItemView::diceItemUpdate(const DiceItem& item) {
    const std::string text = MoneyHelper::ConvertMoneyWithComma(item.Amount);
    UpdateTxtMoneyBet(text == "0" ? std::string() : "$" + text);
}

bool ModernDiceItemView::own(const json::Text& userKey) const {
    const auto& me = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
    // The test on userKey keeps an entry without a key from matching an account that has none
    // either.
    return me && userKey && me->UserKey == userKey;
}

void ModernDiceItemView::OnBet(const BetItem& bet) {
    if (own(bet.UserKey) && bet.BetOn == diceCode) {
        SetBoderYellow();
    }
}

void ModernDiceItemView::OnMove(const MoveItem& move) {
    if (own(move.UserKey) && move.MoveTo == diceCode) {
        SetBoderYellow();
    }
}

void ModernDiceItemView::SetBoderYellow() {
    if (auto* border = BoderDice.get()) {
        border->setColor(ColorYellow);
    }
}

void ModernDiceItemView::SetBoderWhite() {
    if (auto* border = BoderDice.get()) {
        border->setColor(ColorWhite);
    }
}

void ModernDiceItemView::ShowDiceWin(bool on) {
    if (auto* light = HighLightWin.get()) {
        light->gameObject().setActive(on);
    }
}

void ModernDiceItemView::CheckInteratable(bool on) {
    if (auto* b = button_.get()) {
        b->setInteractable(on);
    }
}

// The room's handlers zero the records with their events; the box only
// clears what it shows.
void ModernDiceItemView::Reset() {
    UpdateTxtMoneyBet("");
    SetBoderWhite();
    ShowDiceWin(false);
}

bool ModernDiceItemView::wins() const {
    if (!diceWinModel) {
        return false;
    }
    const std::int32_t faces[] = {face(diceWinModel->DiceWinItem1()),
                                  face(diceWinModel->DiceWinItem2()),
                                  face(diceWinModel->DiceWinItem3())};
    const auto side = ConvertHelper::ConverToBigOrSmall(static_cast<DiceCode>(faces[0]),
                                                        static_cast<DiceCode>(faces[1]),
                                                        static_cast<DiceCode>(faces[2]));
    // The side and the faces are compared as numbers with diceCode. With faces 2, 5 and 5, boxes 2
    // and 5 light up, and so does the box whose number is the code of the side.
    bool lit = static_cast<std::int32_t>(side) == diceCode;
    for (const std::int32_t f : faces) {
        lit = lit || f == diceCode;
    }
    return lit;
}

void ModernDiceItemView::StateChange(std::int32_t state) {
    switch (static_cast<DiceStateCode>(state)) {
        case DiceStateCode::state_wait_for_dealer:
        case DiceStateCode::state_play:
            Reset();
            break;
        case DiceStateCode::state_draw_done:
            // A losing box is left alone instead of being switched off; its light is already off
            // from the Reset of an earlier state, if one came.
            if (wins()) {
                ShowDiceWin(true);
            }
            break;
        default:
            break;
    }
}

}  // namespace quorva::games::dice
