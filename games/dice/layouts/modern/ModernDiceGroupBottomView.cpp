/*
 * Turns presses on the modern bottom group into events on the view's own dispatcher and writes its
 * balances and captions. Bet, Move and the percent buttons share one path: a credit check that
 * diverts to the buy-in event, then the choice event with its redraw and click sound. The user
 * model has to be assigned before init, which draws the account and totals from it. StateChange
 * later clears the shown totals and the model's selection for a new game.
 */
#include "games/dice/layouts/modern/ModernDiceGroupBottomView.h"

#include <functional>

#include "common/format/MoneyHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace quorva::games::dice {
namespace {

using common::MoneyHelper;

// An unset reference is skipped, here and in the helpers below, so a layout may leave a control
// out. The handlers passed in capture the view and must not run after it is gone.
void wire(const engine::Ref<ui::Button>& button, std::function<void()> call) {
    if (auto* b = button.get()) {
        b->onClick.replace(std::move(call));
    }
}

void write(const engine::Ref<ui::Text>& text, const std::string& value) {
    if (auto* t = text.get()) {
        t->setText(value);
    }
}

void tint(const engine::Ref<ui::Button>& button, ui::Color colour) {
    if (auto* b = button.get()) {
        if (auto* image = b->gameObject().getComponent<ui::Image>()) {
            image->setColor(colour);
        }
    }
}

void clickable(const engine::Ref<ui::Button>& button, bool on) {
    if (auto* b = button.get()) {
        b->setInteractable(on);
    }
}

std::string dollars(std::int64_t amount) {
    return "$" + MoneyHelper::ConvertMoneyWithComma(amount);
}

}  // namespace

void ModernDiceGroupBottomView::init() {
    log::info("DiceGroupBottomView ===> init ");
    wire(BtnBet, [this] { OnClickBet(); });
    wire(BtnMove, [this] { OnClickMove(); });
    wire(BtnPlay, [this] { OnClickPlay(); });
    wire(BtnPlus, [this] { OnClickPlay(); });
    tint(BtnMove, BrownColor);
    wire(BtnBetPercen10, [this] { OnClickBetPercen10(); });
    wire(BtnBetPercen20, [this] { OnClickBetPercen20(); });
    wire(BtnBetPercen30, [this] { OnClickBetPercen30(); });
    OffBetPercen();
    // Goes with the event at the end of init: 10 percent starts as the choice, so its button is
    // off just as after a press.
    clickable(BtnBetPercen10, false);
    // A layout opened mid-game shows the account at once, not the template's text.
    if (diceUserModel) {
        const auto& own = diceUserModel->DiceUserItem();
        UpdateMoneyUser(own ? own->Credit : 0);
        OnBet();
        OnMove();
    }
    // Raised directly, because going through percent would check the credit and play the click
    // sound.
    viewDispatcher().dispatch(EVENT_ONCLICK_BTNBETPERCEN, std::int32_t{10});
}

bool ModernDiceGroupBottomView::noCredit() const {
    // The conditional yields a shared_ptr by value, and the reference keeps it alive to the end of
    // the method. A missing model or account counts as no credit.
    const auto& own = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
    return !own || own->Credit <= 0;
}

void ModernDiceGroupBottomView::clickSound() {
    if (roomSoundModel) {
        roomSoundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

// Makes all three buttons clickable, whatever the name suggests; the caller then turns off the
// chosen one.
void ModernDiceGroupBottomView::OffBetPercen() {
    clickable(BtnBetPercen10, true);
    clickable(BtnBetPercen20, true);
    clickable(BtnBetPercen30, true);
}

void ModernDiceGroupBottomView::percent(const engine::Ref<ui::Button>& button, std::int32_t value) {
    if (noCredit()) {
        viewDispatcher().dispatch(CLICK_BUYIN_EVENT);
        return;
    }
    // Enabling all three first releases the earlier choice: with 10 chosen, a press on 20 makes 10
    // clickable again, turns 20 off and sends 20.
    OffBetPercen();
    clickable(button, false);
    viewDispatcher().dispatch(EVENT_ONCLICK_BTNBETPERCEN, value);
    clickSound();
}

void ModernDiceGroupBottomView::OnClickBet() {
    if (noCredit()) {
        viewDispatcher().dispatch(CLICK_BUYIN_EVENT);
        return;
    }
    viewDispatcher().dispatch(EVENT_ONCLICK_BTNBET);
    tint(BtnBet, WhiteColor);
    tint(BtnMove, BrownColor);
    clickSound();
}

void ModernDiceGroupBottomView::OnClickMove() {
    if (noCredit()) {
        viewDispatcher().dispatch(CLICK_BUYIN_EVENT);
        return;
    }
    viewDispatcher().dispatch(EVENT_ONCLICK_BTNMOVE);
    tint(BtnBet, BrownColor);
    tint(BtnMove, WhiteColor);
    clickSound();
}

void ModernDiceGroupBottomView::OnClickPlay() {
    viewDispatcher().dispatch(CLICK_BUYIN_EVENT);
}

void ModernDiceGroupBottomView::StateChange(std::int32_t state) {
    const auto s = static_cast<DiceStateCode>(state);
    // In other states the totals, the selection and the captions stay as they are.
    if (s != DiceStateCode::state_wait_for_dealer && s != DiceStateCode::state_play) {
        return;
    }
    // Fixed text, since the model's totals are neither read nor reset here; of the model only the
    // selection goes back to 0.
    write(TxtBetBalance, "$0");
    write(TxtMoveBalance, "$0");
    if (diceUserModel) {
        diceUserModel->BetOn(0);
        diceUserModel->MoveFrom(0);
        diceUserModel->MoveTo(0);
    }
    UpdateTxtbtnBet("Bet");
    UpdateTxtbtnMove("Move");
}

void ModernDiceGroupBottomView::UpdateMoneyUser(std::int64_t amount) {
    // This only hides the button. An amount of 0 leaves it as it was, and ShowBtnPlay is what
    // brings it back.
    if (amount > 0) {
        HideBtnPlay();
    }
    write(TxtBalance, dollars(amount));
}

void ModernDiceGroupBottomView::UpdatePlayerDealer(const DealerItem& dealerItem) {
    const auto& own = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
    // The key has to be present and not empty before the comparison, so that a dealer without a
    // key is not taken for a player without one.
    if (own && dealerItem.Userkey && !dealerItem.Userkey->empty() &&
        own->UserKey == dealerItem.Userkey) {
        UpdateMoneyUser(dealerItem.Credit);
    }
}

void ModernDiceGroupBottomView::OnBet() {
    write(TxtBetBalance, dollars(diceUserModel ? diceUserModel->TotalBetAmount() : 0));
}

void ModernDiceGroupBottomView::OnMove() {
    write(TxtMoveBalance, dollars(diceUserModel ? diceUserModel->TotalMoveAmount() : 0));
}

void ModernDiceGroupBottomView::HideBtnPlay() {
    if (auto* b = BtnPlay.get()) {
        b->gameObject().setActive(false);
    }
}

void ModernDiceGroupBottomView::ShowBtnPlay() {
    if (auto* b = BtnPlay.get()) {
        b->gameObject().setActive(true);
    }
}

void ModernDiceGroupBottomView::UpdateTxtbtnBet(const std::string& text) {
    write(TxtbtnBet, text);
}

void ModernDiceGroupBottomView::UpdateTxtbtnMove(const std::string& text) {
    write(TxtbtnMove, text);
}

}  // namespace quorva::games::dice
