/*
 * Runs a single bet box: it shows the amount, colours the cover and border, and decides what a
 * click means. Widgets are looked up on first need and then kept, so colouring works before init
 * as well. A click reads credit and mode from the user model and raises one of three events on the
 * view's own dispatcher.
 */
#include "games/dice/layouts/desktop/DiceItemView.h"

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace quorva::games::dice {
namespace {

ui::Image* imageOf(engine::GameObject& root, std::string_view name) {
    engine::GameObject* child = root.findChild(name);
    return child != nullptr ? child->getComponent<ui::Image>() : nullptr;
}

}  // namespace

void DiceItemView::init() {
    log::info("DiceItemView init:: " + std::to_string(DiceCode) + " $" +
              std::to_string(diceItem ? diceItem->Amount : 0));
    find();
    if (auto* b = diceButton_.get()) {
        // The handler is replaced and not added, so a second init does not make one click bet
        // twice.
        b->onClick.replace([this] { bet(); });
    }
    UpdateView();
}

// The group may colour a box before the box's own mediator registers.
void DiceItemView::find() {
    // Only references still empty are looked up, so repeated calls are cheap and a child not found
    // earlier gets another try.
    if (!diceButton_) {
        diceButton_ = engine::Ref<ui::Button>(gameObject().getComponent<ui::Button>());
    }
    if (!_highLightWin) {
        _highLightWin = engine::Ref<ui::Image>(imageOf(gameObject(), "Highlight"));
    }
    if (!_border) {
        _border = engine::Ref<ui::Image>(imageOf(gameObject(), "Border"));
    }
}

void DiceItemView::UpdateView() {
    // A box the snapshot did not add shows no amount until its first update.
    UpdateText(diceItem ? "$" + std::to_string(diceItem->Amount) : std::string());
}

void DiceItemView::UpdateText(const std::string& text) {
    if (auto* b = diceButton_.get()) {
        if (auto* t = b->gameObject().getComponentInChildren<ui::Text>(true)) {
            t->setText(text);
        }
    }
}

void DiceItemView::bet() {
    const auto& own = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
    // Credit is checked before the mode, so a player with 0 credit is sent to the buy-in in move
    // mode too. Passing this check also proves that diceUserModel is set.
    if (!own || own->Credit <= 0) {
        viewDispatcher().dispatch(BUYIN_CLICK_EVENT);
        return;
    }
    const auto box = static_cast<std::uint8_t>(DiceCode);
    if (diceUserModel->IsBetMode()) {
        // The box must be in the model before the event goes out, because the room is sent a bare
        // bet code without it.
        diceUserModel->BetOn(DiceCode);
        viewDispatcher().dispatch(BET_CLICK_EVENT, box);
    } else {
        viewDispatcher().dispatch(MOVE_CLICK_EVENT, box);
    }
}

void DiceItemView::highlightCover(bool on) {
    find();
    if (auto* i = _highLightWin.get()) {
        i->setColor(on ? COVER_ON : COVER_OFF);
    }
}

void DiceItemView::highlightBorder(bool on) {
    find();
    if (auto* i = _border.get()) {
        i->setColor(on ? BORDER_ON : BORDER_OFF);
    }
}

void DiceItemView::Interactable(bool on) {
    find();
    if (auto* b = diceButton_.get()) {
        b->setInteractable(on);
    }
}

void DiceItemView::Reset() {
    if (diceItem) {
        // The record is shared, so other holders of it see the 0 as well.
        diceItem->Amount = 0;
    }
    UpdateView();
}

}  // namespace quorva::games::dice
