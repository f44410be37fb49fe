/*
 * Shows one face-down card and turns it over when its id arrives. A click raises the cover and
 * sends an event; the reply lowers the cover and starts a two-part turn. The turn advances only
 * through onUpdate, which feeds the scene's frame time to a tweener created on first use.
 */
#include "games/texas/views/extras/MobileTexasEyeView.h"

#include <string>

#include "common/format/CardHelper.h"
#include "common/format/MoneyHelper.h"
#include "games/texas/views/extras/TexasSkillPrice.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/RichText.h"

namespace quorva::games::texas {

tween::Tweener& MobileTexasEyeView::tweens() {
    if (!tweens_.get()) {
        tweens_ = std::make_shared<tween::Tweener>();
    }
    return *tweens_;
}

// Tests the pointer directly instead of calling tweens(), so a view that has turned nothing
// creates no tweener.
void MobileTexasEyeView::onUpdate() {
    if (auto* s = scene(); s != nullptr && tweens_.get()) {
        tweens_->update(s->clock().deltaTime());
    }
}

void MobileTexasEyeView::Init() {
    if (auto* title = TxtTitle.get()) {
        const std::string name = texasExtensionModel.get() ? texasExtensionModel->UserName() : "";
        // Escaped only when the label parses markup: a name holding "<b>" then shows as typed,
        // while a plain label would show the escaping itself.
        title->setText((title->richText() ? ui::escapeRichText(name) : name) + "'s card");
    }
    if (auto* bg = BtnBg.get()) {
        bg->onClick.replace([this] { OnClickClose(); });
    }
    if (auto* card = BtnCard.get()) {
        card->onClick.replace([this] { OnClickCard(); });
    }
    if (auto* cover = Cover.get()) {
        cover->setActive(false);
    }
    if (auto* price = TxtPrice.get(); price != nullptr && tableModel.get()) {
        price->setText(
            common::MoneyHelper::ConvertMoney_3(TexasSkillPrice::Of(tableModel->ChipPots())));
    }
}

void MobileTexasEyeView::OnClickClose() {
    viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
}

// The cover goes up before the request leaves and stays until UpdateView takes it down.
void MobileTexasEyeView::OnClickCard() {
    if (auto* cover = Cover.get()) {
        cover->setActive(true);
    }
    if (soundModel.get()) {
        soundModel->Play("click", false, 0);
    }
    viewDispatcher().dispatch(CLICK_OPEN_CARD_EVENT);
}

void MobileTexasEyeView::UpdateView(const protocol::texas::FaceDownCardInfo& info) {
    // Comes before the early returns, so the cover is lifted even if the card cannot be shown.
    if (auto* cover = Cover.get()) {
        cover->setActive(false);
    }
    auto* card = Card.get();
    if (card == nullptr) {
        return;
    }
    const common::CardHelper* helper = common::CardHelper::Api();
    // A missing helper and an id without a picture both end as a null face, leaving the card
    // unturned.
    ui::SpritePtr face = helper != nullptr ? helper->ConvertIntToCard(info.cardId) : nullptr;
    if (!face) {
        log::warning("MobileTexasEyeView:: no picture for card " + std::to_string(info.cardId) +
                     "; the card stays face down");
        return;
    }
    // At 90 degrees the card is edge-on, so the picture can change there unseen before it turns
    // back to 0. The whole turn takes twice kTurnSeconds, and the captured copy of the sprite
    // pointer keeps the face until the swap.
    tween::rotateLocal(
        tweens(), card->gameObject(), {0, 90, 0}, kTurnSeconds,
        tween::Options{}.withCompletion([this, face] {
            // Looked up again because the card may be gone by the time the first half ends.
            if (auto* c = Card.get()) {
                c->setSprite(face);
                tween::rotateLocal(tweens(), c->gameObject(), {0, 0, 0}, kTurnSeconds);
            }
        }));
}

}  // namespace quorva::games::texas
