/*
 * Shows the player's two cards and the price, and turns clicks into events on the view's own
 * dispatcher. Init reads the cards and the table model, so both must be set before it. The table
 * state is checked when a card is clicked, not when the picker opens.
 */
#include "games/texas/views/extras/MobileTexasShieldView.h"

#include "common/format/CardHelper.h"
#include "common/format/MoneyHelper.h"
#include "games/texas/views/extras/TexasSkillPrice.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "protocol/texas/TexasCodes.h"

namespace quorva::games::texas {
namespace {

void face(ui::Button* button, std::int32_t card) {
    const common::CardHelper* helper = common::CardHelper::Api();
    auto* image = button != nullptr ? button->gameObject().getComponent<ui::Image>() : nullptr;
    if (helper == nullptr || image == nullptr) {
        return;
    }
    // With no picture for the id the image keeps the one it has, and the id is logged.
    ui::SpritePtr sprite = helper->ConvertIntToCard(card);
    if (!sprite) {
        log::warning("MobileTexasShieldView:: no picture for card " + std::to_string(card));
        return;
    }
    image->setSprite(std::move(sprite));
}

}  // namespace

void MobileTexasShieldView::Init() {
    if (auto* cover = Cover.get()) {
        cover->setActive(false);
    }
    if (auto* bg = BtnBg.get()) {
        bg->onClick.replace([this] { OnCloseClick(); });
    }
    // The handlers capture these ids by value, so a later change to Card has no effect on what a
    // click sends until Init runs again.
    const std::array<std::int32_t, 2> cards = Card;
    face(BtnCard1.get(), cards[0]);
    face(BtnCard2.get(), cards[1]);
    if (auto* b = BtnCard1.get()) {
        b->onClick.replace([this, c = cards[0]] { OnChooseCard(c); });
    }
    if (auto* b = BtnCard2.get()) {
        b->onClick.replace([this, c = cards[1]] { OnChooseCard(c); });
    }
    // The price is worked out once from the pots at this moment and is not refreshed as they grow.
    if (auto* price = TxtPrice.get(); price != nullptr && tableModel.get()) {
        price->setText(
            common::MoneyHelper::ConvertMoney_3(TexasSkillPrice::Of(tableModel->ChipPots())));
    }
}

void MobileTexasShieldView::click() {
    if (soundModel.get()) {
        soundModel->Play("click", false, 0);
    }
}

void MobileTexasShieldView::OnCloseClick() {
    click();
    viewDispatcher().dispatch(RemovePrefab);
}

void MobileTexasShieldView::OnChooseCard(std::int32_t card) {
    click();
    // The hand may have moved on since the picker opened, so a late click reports an error and
    // leaves the cover off.
    if (!IsOpenShield()) {
        viewDispatcher().dispatch(ErrorMessage);
        return;
    }
    // The cover goes up before the event goes out; in this class only Init takes it down again.
    if (auto* cover = Cover.get()) {
        cover->setActive(true);
    }
    viewDispatcher().dispatch(ChooseCard, card);
}

bool MobileTexasShieldView::IsOpenShield() const {
    using protocol::texas::TexasTableState;
    if (!tableModel.get()) {
        return false;
    }
    const std::int32_t state = tableModel->TableState();
    // Both ends count, and the test relies on the betting rounds lying between PreFlop and River
    // in the enum's order. Without a table model the answer is no.
    return state >= static_cast<std::int32_t>(TexasTableState::PreFlop) &&
           state <= static_cast<std::int32_t>(TexasTableState::River);
}

}  // namespace quorva::games::texas
