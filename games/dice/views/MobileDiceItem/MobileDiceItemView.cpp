/*
 * Draws one bet box and feeds its touches to the gesture object. init must run first, since it
 * resolves the widgets and gives the gesture its box code; until then the touch methods do
 * nothing. Stakes and borders change with bet, move and amount notices, while the state notices
 * clear the box for a new round and then light it as the dice are drawn. Gesture results leave
 * through the view's own dispatcher, and the progress of a gesture lives in the user model shared
 * with the other boxes.
 */
#include "games/dice/views/MobileDiceItem/MobileDiceItemView.h"

#include "common/format/MoneyHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "protocol/dice/ConvertHelper.h"

namespace quorva::games::dice {
namespace {

using protocol::dice::ConvertHelper;

constexpr int kLowest = 1;
constexpr int kHighest = 8;

// A die that is absent reads as 0, which matches no box because the codes start at 1.
int face(const std::shared_ptr<DiceWinItem>& die) {
    return die ? die->WhichDice : 0;
}

}  // namespace

bool MobileDiceItemView::init() {
    if (diceCode < kLowest || diceCode > kHighest) {
        log::error("MobileDiceItemView:: box code " + std::to_string(diceCode) +
                   " is outside 1 to 8; the box stays inert");
        return false;
    }
    // Replaces the initial gesture for box 0. The touch methods test for that 0, so a box refused
    // above ignores touches.
    gesture_ = DiceBoxGesture(diceCode);
    diceItem = diceItemModel ? diceItemModel->DiceItem(diceCode) : nullptr;
    button_ = engine::Ref<ui::Button>(gameObject().getComponent<ui::Button>());
    if (auto* b = button_.get()) {
        b->setNavigation(ui::NavigationMode::None);
    }
    // References already set are kept; only empty ones are looked up on this object or its
    // children.
    if (!TxtMoneyBet) {
        if (auto* child = gameObject().findChild("MoneyBet")) {
            TxtMoneyBet = engine::Ref<ui::Text>(child->getComponent<ui::Text>());
        }
    }
    if (!BoderDice) {
        BoderDice = engine::Ref<ui::Image>(gameObject().getComponent<ui::Image>());
    }
    if (!HighLightWin) {
        HighLightWin = engine::Ref<engine::GameObject>(gameObject().findChild("Light"));
    }
    // Rebuilds the border from the history, so a view created in the middle of a round still shows
    // an earlier stake.
    bool staked = false;
    if (diceBetMoveHistoryModel) {
        for (const auto& bet : diceBetMoveHistoryModel->BetList()) {
            staked = staked || (bet && bet->BetOn == diceCode);
        }
        for (const auto& move : diceBetMoveHistoryModel->MoveList()) {
            staked = staked || (move && move->MoveTo == diceCode);
        }
    }
    setBorder(staked);
    const std::int64_t amount = diceItem ? diceItem->Amount : 0;
    if (auto* t = TxtMoneyBet.get()) {
        t->setText(amount == 0 ? std::string() : common::MoneyHelper::ConvertMoney_3(amount));
    }
    winCount = 0;
    if (auto* t = TxtWinRate.get()) {
        t->setText("");
    }
    // A missing record is logged but does not fail init, because the mediator must still subscribe
    // to the update that can supply it.
    if (!diceItem) {
        log::error("MobileDiceItemView:: the table holds no box " + std::to_string(diceCode));
    }
    return true;
}

void MobileDiceItemView::setBorder(bool staked) {
    if (auto* border = BoderDice.get()) {
        border->setColor(staked ? ColorYellow : ColorWhite);
    }
}

// False when either the player's record or the key is missing, so two unknown users never count as
// the same one.
bool MobileDiceItemView::own(const json::Text& userKey) const {
    const auto& item = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
    return item && userKey && item->UserKey == userKey;
}

void MobileDiceItemView::diceItemUpdate(const DiceItem& item) {
    const std::string text = common::MoneyHelper::ConvertMoney_3(item.Amount);
    if (auto* t = TxtMoneyBet.get()) {
        t->setText(text == "0" ? std::string() : text);
    }
}

void MobileDiceItemView::OnBet(const BetItem& bet) {
    if (own(bet.UserKey) && bet.BetOn == diceCode) {
        setBorder(true);
    }
}

void MobileDiceItemView::OnMove(const MoveItem& move) {
    // Only the target box is marked. The box a stake moves away from keeps its border until the
    // next reset.
    if (own(move.UserKey) && move.MoveTo == diceCode) {
        setBorder(true);
    }
}

void MobileDiceItemView::CheckInteratable(bool on) {
    if (auto* b = button_.get()) {
        b->setInteractable(on);
    }
}

void MobileDiceItemView::reset() {
    if (auto* t = TxtMoneyBet.get()) {
        t->setText("");
    }
    if (diceItem) {
        // Written through the shared pointer, so every holder of this record sees the amount drop
        // to zero, not just the label.
        diceItem->Amount = 0;
    }
    setBorder(false);
    if (auto* light = HighLightWin.get()) {
        light->setActive(false);
    }
    winCount = 0;
    if (auto* t = TxtWinRate.get()) {
        t->setText("");
    }
}

// Counts how many of the first `dice` dice show this box's code; `dice` must not exceed 3. With
// dice 4, 2, 4, box 4 counts 1 after the first and second draws and 2 after the third.
void MobileDiceItemView::countWins(int dice) {
    if (!diceWinModel) {
        return;
    }
    const int faces[] = {face(diceWinModel->DiceWinItem1()), face(diceWinModel->DiceWinItem2()),
                         face(diceWinModel->DiceWinItem3())};
    // Each draw counts again from zero. Adding to the previous total would count the first die up
    // to four times by the end of the round.
    winCount = 0;
    for (int i = 0; i < dice; ++i) {
        winCount += faces[i] == diceCode ? 1 : 0;
    }
    // A count of zero does not switch the light off; reset does that.
    if (winCount > 0) {
        ShowDiceWin(true);
    }
}

void MobileDiceItemView::StateChange(std::int32_t state) {
    switch (static_cast<DiceStateCode>(state)) {
        case DiceStateCode::state_wait_for_dealer:
        case DiceStateCode::state_play:
            reset();
            break;
        case DiceStateCode::state_draw1:
            countWins(1);
            break;
        case DiceStateCode::state_draw2:
            countWins(2);
            break;
        case DiceStateCode::state_draw3:
            countWins(3);
            break;
        case DiceStateCode::state_draw_done:
            countWins(3);
            if (diceWinModel) {
                const auto code = [](const std::shared_ptr<DiceWinItem>& d) {
                    return static_cast<DiceCode>(face(d));
                };
                // The three dice together also give a big or small result, and the box with that
                // code lights up too. winCount stays as countWins left it, so this result alone
                // adds no multiplier.
                if (static_cast<int>(ConvertHelper::ConverToBigOrSmall(
                        code(diceWinModel->DiceWinItem1()), code(diceWinModel->DiceWinItem2()),
                        code(diceWinModel->DiceWinItem3()))) == diceCode) {
                    ShowDiceWin(true);
                }
            }
            break;
        default:
            break;
    }
}

void MobileDiceItemView::ShowDiceWin(bool on) {
    if (auto* light = HighLightWin.get()) {
        light->setActive(on);
    }
    // One matching die only lights the box; two or three also show "x2" or "x3". The text stays
    // until reset clears it.
    if (winCount >= 2) {
        if (auto* t = TxtWinRate.get()) {
            t->setText("x" + std::to_string(winCount));
        }
    }
}

void MobileDiceItemView::click() {
    if (diceUserModel) {
        // Ends any drag in the shared state, so that the release after this bet cannot also be
        // read as a move.
        diceUserModel->IsDrag(false);
    }
    viewDispatcher().dispatch(CLICK_EVENT, static_cast<std::uint8_t>(diceCode));
    if (roomSoundModel) {
        roomSoundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

void MobileDiceItemView::handle(DiceBoxGesture::Outcome outcome) {
    switch (outcome) {
        case DiceBoxGesture::Outcome::Bet:
            click();
            break;
        case DiceBoxGesture::Outcome::Move:
            viewDispatcher().dispatch(MOVE_EVENT);
            break;
        case DiceBoxGesture::Outcome::None:
            break;
    }
}

void MobileDiceItemView::touchDown(ui::Vec2 world, float time) {
    if (diceUserModel && gesture_.box() != 0) {
        handle(gesture_.down(*diceUserModel, world, time));
    }
}

void MobileDiceItemView::touchUp() {
    if (diceUserModel && gesture_.box() != 0) {
        handle(gesture_.up(*diceUserModel));
    }
}

void MobileDiceItemView::pointerEnter() {
    if (diceUserModel && gesture_.box() != 0) {
        gesture_.enter(*diceUserModel);
    }
}

void MobileDiceItemView::pointerExit() {
    if (diceUserModel && gesture_.box() != 0) {
        gesture_.leave(*diceUserModel);
    }
}

void MobileDiceItemView::fixedStep(ui::Vec2 pointer) {
    if (diceUserModel && gesture_.box() != 0) {
        gesture_.step(*diceUserModel, pointer);
    }
}

// Converts screen pixels to the units of the nearest canvas at or above this object. At a scale of
// 2, (300, 100) becomes (150, 50), so the 10-unit drag distance covers 20 pixels. Without a canvas
// or a positive scale the pixels are used unchanged.
ui::Vec2 MobileDiceItemView::toWorld(ui::Vec2 screen) const {
    const ui::Canvas* canvas = nullptr;
    for (const engine::GameObject* at = &gameObject(); at != nullptr && canvas == nullptr;
         at = at->parent()) {
        canvas = at->getComponent<ui::Canvas>();
    }
    const float scale = canvas != nullptr && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    return {screen.x / scale, screen.y / scale};
}

float MobileDiceItemView::now() const {
    // Outside a scene the time stands still at 0, so any two taps there fall within the double-tap
    // limit.
    return scene() != nullptr ? static_cast<float>(scene()->clock().time()) : 0.0f;
}

void MobileDiceItemView::onPointerDown(const ui::PointerEventData& e) {
    touchDown(toWorld(e.position), now());
}

void MobileDiceItemView::onPointerUp(const ui::PointerEventData&) {
    touchUp();
}

void MobileDiceItemView::onPointerEnter(const ui::PointerEventData&) {
    pointerEnter();
}

void MobileDiceItemView::onPointerExit(const ui::PointerEventData&) {
    pointerExit();
}

void MobileDiceItemView::onFixedUpdate() {
    // The pointer is polled here because the view handles no move events. Only the box that took
    // the press does so, and a release ends it.
    if (gesture_.isHold()) {
        if (const auto* events = ui::EventSystem::current()) {
            fixedStep(toWorld(events->pointerPosition()));
        }
    }
}

}  // namespace quorva::games::dice
