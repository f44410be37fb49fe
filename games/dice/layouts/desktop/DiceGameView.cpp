/*
 * Draws the desktop dice table and turns its button presses into view events. init wires the
 * buttons and draws everything once; after that the update methods are called as things change,
 * and each reads its values afresh from the models set on the view. The player's choices live in
 * the user model, not here. A missing text, button or model is passed over or shown as zero, so
 * part of a table can still be drawn.
 */
#include "games/dice/layouts/desktop/DiceGameView.h"

#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace quorva::games::dice {
namespace {

// The handler is replaced, not added, so running init again does not make one press count twice.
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

// The button's first child text, which carries its label.
void label(const engine::Ref<ui::Button>& button, const std::string& value) {
    if (auto* b = button.get()) {
        if (auto* t = b->gameObject().getComponentInChildren<ui::Text>(true)) {
            t->setText(value);
        }
    }
}

// Colours the button's own image, not a child's; a button without one stays as it is.
void tint(const engine::Ref<ui::Button>& button, ui::Color colour) {
    if (auto* b = button.get()) {
        if (auto* image = b->gameObject().getComponent<ui::Image>()) {
            image->setColor(colour);
        }
    }
}

std::string digits(std::int64_t value) {
    return std::to_string(value);
}

// A record may come without a user name, which then shows as nothing.
std::string name(const json::Text& text) {
    return text.value_or("");
}

}  // namespace

void DiceGameView::init() {
    wire(dealButton, [this] { dealClick(); });
    wire(buyinButton, [this] { buyInClick(); });
    wire(moveButton, [this] { moveClick(); });
    wire(betButton, [this] { betClick(); });
    wire(betPercent10Button, [this] { betPercentClick10(); });
    wire(betPercent20Button, [this] { betPercentClick20(); });
    wire(betPercent30Button, [this] { betPercentClick30(); });
    // Names from the server reach the line: it shows plain text.
    if (auto* t = CenterMessageText.get()) {
        t->setRichText(false);
    }
    // The models may have changed before the view was listening, so their present values are drawn
    // now.
    StateChange();
    UpdateUserItem();
    UpdateUserLocalItemView();
}

// Gives the value of one die as text; a number other than 1 or 2 picks the third. A missing model
// or record yields "0", so the message can always be built.
std::string DiceGameView::dice(int which) const {
    if (!winItemModel) {
        return "0";
    }
    const auto& item = which == 1   ? winItemModel->DiceWinItem1()
                       : which == 2 ? winItemModel->DiceWinItem2()
                                    : winItemModel->DiceWinItem3();
    return digits(item ? item->WhichDice : 0);
}

void DiceGameView::StateChange() {
    // The button is hidden first for every state; only the waiting state below shows it again.
    if (auto* deal = dealButton.get()) {
        deal->gameObject().setActive(false);
    }
    const std::int32_t state = diceStateModel ? diceStateModel->GameState() : 0;
    switch (static_cast<DiceStateCode>(state)) {
        case DiceStateCode::state_wait_for_dealer:
            SetCenterMessageText("Click Deal");
            if (auto* deal = dealButton.get()) {
                deal->gameObject().setActive(true);
            }
            break;
        case DiceStateCode::state_play:
            SetCenterMessageText("Place Your Bet");
            // Showing this state also empties the message model, and does so too when init draws a
            // table already in play.
            if (messageModel) {
                messageModel->RemoveAll();
            }
            break;
        case DiceStateCode::state_stop:
            SetCenterMessageText("Stop Betting");
            break;
        case DiceStateCode::state_draw1:
            // A first die of 4 reads "Draw1 :: 4"; while its record is missing the line reads
            // "Draw1 :: 0".
            SetCenterMessageText("Draw1 :: " + dice(1));
            break;
        case DiceStateCode::state_draw2:
            SetCenterMessageText("Draw2 :: " + dice(2));
            break;
        case DiceStateCode::state_draw3:
            SetCenterMessageText("Draw3 :: " + dice(3));
            break;
        case DiceStateCode::state_draw_done:
            // The three dice are followed by the model's own word for the result. With no model
            // the line reads "Draw Done: 0 0 0 Small".
            SetCenterMessageText(
                "Draw Done: " + dice(1) + " " + dice(2) + " " + dice(3) + " " +
                std::string(winItemModel ? winItemModel->BigOrSmall() : std::string_view("Small")));
            break;
        // Other states keep the line already shown, with the deal button hidden.
        default:
            break;
    }
}

void DiceGameView::UpdateUserItem() {
    const auto& own = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
    write(DiceUserCreditText, digits(own ? own->Credit : 0));
}

void DiceGameView::UpdateUserLocalItemView() {
    updateBetMoveOption();
    updateBetPercentOption();
    updateTotalBetMoveTextView();
}

void DiceGameView::updateBetMoveOption() {
    if (!diceUserModel) {
        return;
    }
    const auto& m = *diceUserModel;
    label(betButton, "Bet " + digits(m.BetOn()));
    // A target below 1 means none is chosen yet: from box 3 the label reads "Move 3 > ?", and with
    // target 5 it reads "Move 3 > 5".
    label(moveButton, "Move " + digits(m.MoveFrom()) + " > " +
                          (m.MoveTo() < 1 ? std::string("?") : digits(m.MoveTo())));
    // White marks the active mode and black the other, so the two colours must swap together.
    tint(betButton, m.IsBetMode() ? ui::Color::white() : ui::Color::black());
    tint(moveButton, m.IsBetMode() ? ui::Color::black() : ui::Color::white());
}

void DiceGameView::updateBetPercentOption() {
    // The buttons are held by address, so the table copies no reference.
    const std::pair<const engine::Ref<ui::Button>*, std::int32_t> buttons[] = {
        {&betPercent10Button, 10}, {&betPercent20Button, 20}, {&betPercent30Button, 30}};
    const std::int32_t chosen = diceUserModel ? diceUserModel->BetPercent() : 0;
    // All three turn black before the match turns white, which clears the earlier choice. A
    // percent of 0 or 15 matches none and leaves them all black.
    for (const auto& [button, percent] : buttons) {
        tint(*button, ui::Color::black());
    }
    for (const auto& [button, percent] : buttons) {
        if (percent == chosen) {
            tint(*button, ui::Color::white());
        }
    }
}

void DiceGameView::updateTotalBetMoveTextView() {
    write(TotalBetText, "Bet: $" + digits(diceUserModel ? diceUserModel->TotalBetAmount() : 0));
    write(TotalMoveText, "Move: $" + digits(diceUserModel ? diceUserModel->TotalMoveAmount() : 0));
}

// Changes the model alone; the buttons are recoloured when UpdateUserLocalItemView is next called.
void DiceGameView::setPercent(std::int32_t percent) {
    if (diceUserModel) {
        diceUserModel->BetPercent(percent);
    }
}

void DiceGameView::dealClick() {
    log::info("dealClick");
    viewDispatcher().dispatch(CLICK_DEAL_EVENT);
}

void DiceGameView::buyInClick() {
    log::info("buyInClick");
    viewDispatcher().dispatch(CLICK_BUYIN_EVENT);
}

void DiceGameView::betClick() {
    log::info("betClick");
    // A press in move mode only asks for the switch to bet mode; the next press, once in bet mode,
    // sends the bet. Without a user model it asks for the switch as well.
    const bool betMode = diceUserModel && diceUserModel->IsBetMode();
    viewDispatcher().dispatch(betMode ? CLICK_BET_EVENT : SWITCH_MODE);
}

void DiceGameView::moveClick() {
    log::info("moveClick");
    // Returning here keeps the press that enters move mode from also sending a move.
    if (!diceUserModel || diceUserModel->IsBetMode()) {
        viewDispatcher().dispatch(SWITCH_MODE);
        return;
    }
    // Boxes count from 1, so both ends must be chosen: with from 3 and to 0 the press sends
    // nothing.
    if (diceUserModel->MoveFrom() >= 1 && diceUserModel->MoveTo() >= 1) {
        viewDispatcher().dispatch(CLICK_MOVE_EVENT);
    }
}

// Ann with a credit of 400 betting 50 on box 6 gives "Ann ($400) bet $50  on dice  6".
void DiceGameView::OnBet(const BetItem& betItem) {
    SetCenterMessageText(name(betItem.UserName) + " ($" + digits(betItem.userCredit) + ") bet $" +
                         digits(betItem.Amount) + "  on dice  " + digits(betItem.BetOn));
}

void DiceGameView::OnMove(const MoveItem& moveItem) {
    SetCenterMessageText(name(moveItem.UserName) + " ($" + digits(moveItem.UserCredit) +
                         ") Move $" + digits(moveItem.Amount) + "  from  " +
                         digits(moveItem.MoveFrom) + " to " + digits(moveItem.MoveTo));
}

// The total is shown as the record gives it, not added up from the other three amounts.
void DiceGameView::UserWin(const WinItem& winItem) {
    SetCenterMessageText("BetWin: $" + digits(winItem.BetWin) + " MoveWin: $" +
                         digits(winItem.MoveWin) + " DealWin $" + digits(winItem.DealWin) +
                         " TotalWin: $" + digits(winItem.TotalWin));
}

void DiceGameView::SetCenterMessageText(const std::string& text) {
    write(CenterMessageText, text);
}

// The toggle is only logged; no model or event depends on it here.
void DiceGameView::testToggleChange(bool value) {
    log::info(std::string("testToggleChange:: ") + (value ? "True" : "False"));
}

}  // namespace quorva::games::dice
