/*
 * Runs the strip under the dice table, with its bet and move buttons, balance, round totals and
 * percentage picker. The init method wires the buttons, takes three percentages from the room and
 * bank levels, and paints the labels; later calls repaint single parts from the user model. A tap
 * does not place a bet here: it becomes a view event, and a bet or move without credit becomes a
 * buy-in event instead. The picker keeps three things in step: the open panel, the arrow, and the
 * button that shows the current percentage.
 */
#include "games/dice/views/MobileDiceGroupBottom/MobileDiceGroupBottomView.h"

#include "common/format/MoneyHelper.h"
#include "games/dice/views/DiceHelper/DiceHelper.h"
#include "games/dice/views/MobileDiceGroupBottom/DicePercentTable.h"
#include "platform/engine/GameObject.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {
namespace {

using common::MoneyHelper;

void setText(const engine::Ref<ui::Text>& text, const std::string& value) {
    if (auto* t = text.get()) {
        t->setText(value);
    }
}

// Includes inactive children, so labels in the closed percentage panel are found too. The result
// is null for a button without text.
ui::Text* labelOf(const ui::Button& button) {
    return button.gameObject().getComponentInChildren<ui::Text>(true);
}

void wire(const engine::Ref<ui::Button>& button, std::function<void()> call) {
    if (auto* b = button.get()) {
        b->onClick.replace(std::move(call));
        b->setNavigation(ui::NavigationMode::None);
    }
}

}  // namespace

// The order must match percent_1 to percent_3 and the index given to pickPercent. The numbers in
// the button names are not the percentages: BtnBetPercent20 may stand for 30 or 50.
std::array<engine::Ref<ui::Button>*, 3> MobileDiceGroupBottomView::percentButtons() {
    return {&BtnBetPercent10, &BtnBetPercent20, &BtnBetPercent30};
}

// Counts as 0 without a user, which sends bet and move taps to the buy-in.
std::int64_t MobileDiceGroupBottomView::credit() const {
    const auto& own = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
    return own ? own->Credit : 0;
}

void MobileDiceGroupBottomView::play(std::string_view sound) {
    if (roomSoundModel) {
        roomSoundModel->Play(std::string(sound), false, 0);
    }
}

void MobileDiceGroupBottomView::init() {
    wire(BtnBet, [this] { OnClickBet(); });
    wire(BtnMove, [this] { OnClickMove(); });
    wire(BtnPlay, [this] { OnClickPlay(); });
    wire(BtnPlus, [this] { OnClickPlay(); });
    wire(BtnBetPercent10, [this] { OnClickBetPercen10(); });
    wire(BtnBetPercent20, [this] { OnClickBetPercen20(); });
    wire(BtnBetPercent30, [this] { OnClickBetPercen30(); });
    wire(BtnCurrentPercent, [this] { OnClickCurrentPercent(); });
    if (auto* panel = PanelPercent.get()) {
        panel->setActive(false);
    }
    setArrow(false);
    UpdateMoneyUser(credit());
    const auto& bank = bankModel ? bankModel->BankItem() : std::nullopt;
    // A missing bank record counts as level 0 and gives 10, 30, 50. Bank level 75 in a room of
    // level 1 gives 10, 50, 70, as 75 / 10 * 10 drops the units.
    const auto table = DicePercentTable::For(roomItem.Level, bank ? bank->Level : 0);
    percent_1 = table[0];
    percent_2 = table[1];
    percent_3 = table[2];
    const std::int32_t chosen = diceUserModel ? diceUserModel->BetPercent() : 0;
    const auto buttons = percentButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The stored choice is shown only if this table offers it. A stored 30 at bank level 75
        // matches none of 10, 50 and 70, so the current button keeps the look it had.
        if (table[i] == chosen && buttons[i]->get() != nullptr) {
            showPercent(*buttons[i]->get(), chosen);
            break;
        }
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (auto* b = buttons[i]->get(); b && labelOf(*b)) {
            labelOf(*b)->setText(std::to_string(table[i]) + "%");
        }
    }
    UpdateBtnBet();
    UpdateBtnMove();
    OnBet();
    OnMove();
    // Runs after the balance was set from the user's own credit, so that a player who is dealing
    // ends up with the dealer credit on display.
    UpdatePlayerDealer(diceDealerModel ? diceDealerModel->PlayerDealerItem() : nullptr);
}

// A positive amount hides the play button; zero leaves it as it is. The sound plays on each call,
// including the one from init.
void MobileDiceGroupBottomView::UpdateMoneyUser(std::int64_t money) {
    if (money > 0) {
        HideBtnPlay();
    }
    play(common::SoundModel::SOUND_BUYIN);
    if (auto* balance = BalanceValue.get()) {
        balance->RunCountTo(money, "");
    }
}

void MobileDiceGroupBottomView::UpdatePlayerDealer(const std::shared_ptr<DealerItem>& dealer) {
    const auto& own = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
    // The dealer's key must be present before the comparison, since two missing keys would
    // otherwise count as equal.
    if (dealer && own && dealer->Userkey && dealer->Userkey == own->UserKey) {
        UpdateMoneyUser(dealer->Credit);
    }
}

void MobileDiceGroupBottomView::OnBet() {
    setText(TxtBetBalance,
            MoneyHelper::ConvertMoney_3(diceUserModel ? diceUserModel->TotalBetAmount() : 0));
}

// The totals stay as they are without a user model, whereas OnBet writes a zero amount in that
// case.
void MobileDiceGroupBottomView::OnMove() {
    if (!diceUserModel) {
        return;
    }
    setText(TxtMoveBalance, MoneyHelper::ConvertMoney_3(diceUserModel->TotalMoveAmount()));
    setText(TxtHoldBalance, MoneyHelper::ConvertMoney_3(diceUserModel->TotalHoldAmount()));
}

void MobileDiceGroupBottomView::UpdateBtnBet() {
    if (diceUserModel) {
        setText(TxtbtnBet, DiceHelper::GetShortDiceName(diceUserModel->BetOn()));
    }
}

void MobileDiceGroupBottomView::UpdateBtnMove() {
    // With no target chosen the button keeps its present label.
    if (diceUserModel && diceUserModel->MoveTo() != 0) {
        setText(TxtbtnMove, DiceHelper::GetShortDiceName(diceUserModel->MoveFrom()) + " > " +
                                DiceHelper::GetShortDiceName(diceUserModel->MoveTo()));
    }
}

// Clears the three totals on screen when a round starts or the table waits for a dealer. Only the
// labels change; the sums in the user model are not touched.
void MobileDiceGroupBottomView::StateChange(std::int32_t state) {
    if (state == static_cast<std::int32_t>(protocol::DiceStateCode::state_wait_for_dealer) ||
        state == static_cast<std::int32_t>(protocol::DiceStateCode::state_play)) {
        for (const auto* t : {&TxtBetBalance, &TxtMoveBalance, &TxtHoldBalance}) {
            setText(*t, "0");
        }
    }
}

void MobileDiceGroupBottomView::OnClickBet() {
    // The credit test comes first, so a player without credit is offered the buy-in and no bet
    // event is sent.
    if (credit() <= 0) {
        viewDispatcher().dispatch(CLICK_BUYIN_EVENT);
        return;
    }
    viewDispatcher().dispatch(EVENT_ONCLICK_BTNBET);
    play(common::SoundModel::SOUND_CLICK);
}

void MobileDiceGroupBottomView::OnClickMove() {
    if (credit() <= 0) {
        viewDispatcher().dispatch(CLICK_BUYIN_EVENT);
        return;
    }
    viewDispatcher().dispatch(EVENT_ONCLICK_BTNMOVE);
    play(common::SoundModel::SOUND_CLICK);
}

void MobileDiceGroupBottomView::OnClickPlay() {
    play(common::SoundModel::SOUND_CLICK);
    viewDispatcher().dispatch(CLICK_BUYIN_EVENT);
}

void MobileDiceGroupBottomView::OnBuyInClick() {
    viewDispatcher().dispatch(CLICK_BUYIN_EVENT);
}

void MobileDiceGroupBottomView::ShowBtnPlay() {
    if (auto* b = BtnPlay.get()) {
        b->gameObject().setActive(true);
    }
}

void MobileDiceGroupBottomView::HideBtnPlay() {
    if (auto* b = BtnPlay.get()) {
        b->gameObject().setActive(false);
    }
}

void MobileDiceGroupBottomView::setArrow(bool open) {
    if (auto* arrow = ArrowPercent.get()) {
        arrow->setEulerAngles({0, 0, open ? 180.0f : 0.0f});
    }
}

void MobileDiceGroupBottomView::OnClickCurrentPercent() {
    play(common::SoundModel::SOUND_CLICK);
    if (auto* panel = PanelPercent.get()) {
        panel->setActive(!panel->activeSelf());
        // Read back after the toggle, so the arrow follows the panel's new state.
        setArrow(panel->activeSelf());
    }
}

// Makes the current button look like the picked one by copying its sprite and writing the
// percentage. If either image is missing, only the label changes.
void MobileDiceGroupBottomView::showPercent(const ui::Button& source, std::int32_t value) {
    auto* current = BtnCurrentPercent.get();
    if (current == nullptr) {
        return;
    }
    auto* to = current->targetImage();
    const auto* from = source.targetImage();
    if (to != nullptr && from != nullptr) {
        to->setSprite(from->sprite());
    }
    if (auto* label = labelOf(*current)) {
        label->setText(std::to_string(value) + "%");
    }
}

// The index must be 0, 1 or 2, because it also selects from the button array. With a table of 10,
// 50, 70, index 2 closes the panel, shows "70%" and sends 70. The event carries the percentage and
// not the index, and storing it is left to the listener.
void MobileDiceGroupBottomView::pickPercent(int index) {
    play(common::SoundModel::SOUND_CLICK);
    if (auto* panel = PanelPercent.get()) {
        panel->setActive(false);
    }
    const std::int32_t value = index == 0 ? percent_1 : index == 1 ? percent_2 : percent_3;
    if (auto* b = percentButtons()[static_cast<std::size_t>(index)]->get()) {
        showPercent(*b, value);
    }
    setArrow(false);
    viewDispatcher().dispatch(EVENT_ONCLICK_BTNBETPERCEN, value);
}

}  // namespace quorva::games::dice
