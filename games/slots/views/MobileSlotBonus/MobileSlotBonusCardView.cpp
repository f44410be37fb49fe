/*
 * Draws the bonus cards from the card model and turns taps into pick events. Init binds the
 * buttons and restores open cards, BonusCardClick filters taps, and BonusCardUpdate flips or opens
 * cards from the model's list. Once the model reports a match, ShowCardThread turns the remaining
 * cards and dims the losers. Card numbers start at 1 while CardList starts at 0, so lookups by
 * number go through Card.
 */
#include "games/slots/views/MobileSlotBonus/MobileSlotBonusCardView.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Canvas.h"

namespace quorva::games::slots {

void MobileSlotBonusCardView::onUpdate() {
    if (tweener_.get() && scene() != nullptr) {
        tweener_.get()->update(scene()->clock().deltaTime());
    }
}

void MobileSlotBonusCardView::Init() {
    auto* group = gameObject().getComponent<ui::CanvasGroup>();
    if (group == nullptr) {
        group = &gameObject().addComponent<ui::CanvasGroup>();
    }
    tweener_ = std::make_shared<tween::Tweener>();
    tween::fade(*tweener_.get(), *group, 1.0f, kFadeSeconds);
    SpriteDict = {{5, Bonus_5},   {7, Bonus_7},   {10, Bonus_10},  {11, Bonus_11},
                  {15, Bonus_15}, {20, Bonus_20}, {21, Bonus_Wild}};
    for (std::size_t k = 0; k < CardList.size(); ++k) {
        if (auto* card = CardList[k].get(); card != nullptr && card->cButton) {
            // The lambda keeps the card number, not the slot: CardList[0] reports 1.
            const int index = static_cast<int>(k) + 1;
            card->cButton->onClick.replace([this, index] { BonusCardClick(index); });
        }
    }
    if (!slotBonusCardModel) {
        return;
    }
    // Cards opened before the panel appeared get their faces at once, without a flip or sound.
    for (const auto& item : slotBonusCardModel->GetBonusCardList()) {
        if (item && item->IsOpen) {
            if (auto* card = Card(item->Index, "Init")) {
                card->OpenCard(Face(item->Value), item->Value);
            }
        }
    }
}

// Card 3 is CardList[2]; 0, a number past the end and an empty slot all give null, so callers must
// test the result.
SlotCardVO* MobileSlotBonusCardView::Card(int index, const char* where) const {
    SlotCardVO* card = index >= 1 && static_cast<std::size_t>(index) <= CardList.size()
                           ? CardList[static_cast<std::size_t>(index) - 1].get()
                           : nullptr;
    if (card == nullptr) {
        log::warning(std::string("MobileSlotBonusCardView::") + where + " no card " +
                     std::to_string(index) + " on the panel; ignored");
    }
    return card;
}

// A null face is a valid answer: the card then shows its default sprite.
ui::SpritePtr MobileSlotBonusCardView::Face(std::int32_t value) const {
    const auto found = SpriteDict.find(value);
    return found != SpriteDict.end() ? found->second : nullptr;
}

// Spectators and taps on open cards are dropped. Here the number is a position in the model's
// list, so tap 4 reads list[3].
void MobileSlotBonusCardView::BonusCardClick(int index) {
    if (!slotBonusCardModel || (slotModel && slotModel->IsSpectator())) {
        return;
    }
    const auto& list = slotBonusCardModel->GetBonusCardList();
    if (index < 1 || static_cast<std::size_t>(index) > list.size()) {
        return;
    }
    const auto& item = list[static_cast<std::size_t>(index) - 1];
    if (item && !item->IsOpen) {
        protocol::slots::BonusCardItem pick;
        pick.Index = index;
        viewDispatcher().dispatch(CLICK_CARD_EVENT, pick);
    }
}

// The newest card is tested before the open ones, so a card carrying both flags flips instead of
// just appearing.
void MobileSlotBonusCardView::BonusCardUpdate() {
    if (!slotBonusCardModel) {
        return;
    }
    for (const auto& item : slotBonusCardModel->GetBonusCardList()) {
        if (!item) {
            continue;
        }
        if (item->IsNewest) {
            if (auto* card = Card(item->Index, "BonusCardUpdate")) {
                card->FlipCard(Face(item->Value), item->Value);
            }
            if (roomSoundModel) {
                roomSoundModel->Play(std::string(common::SoundModel::SOUND_CARD_FLIP), false, 0);
            }
        } else if (item->IsOpen) {
            if (auto* card = Card(item->Index, "BonusCardUpdate")) {
                card->OpenCard(Face(item->Value), item->Value);
            }
        }
    }
    if (!slotBonusCardModel->FindMatch().empty()) {
        startRoutine(ShowCardThread());
    }
}

// The loop turns cards not yet marked open; one missing from the model gets value 0, which has no
// face in the table.
engine::Routine MobileSlotBonusCardView::ShowCardThread() {
    for (std::size_t k = 0; k < CardList.size(); ++k) {
        auto* card = CardList[k].get();
        if (card == nullptr || card->isOpen) {
            continue;
        }
        const auto item = slotBonusCardModel->FindByIndex(static_cast<int>(k) + 1);
        const std::int32_t value = item ? item->Value : 0;
        card->FlipCard(Face(value), value);
    }
    co_await engine::waitSeconds(kRevealSeconds);
    // Dim everything first, then clear the matches; the other order would cover the winning cards
    // again.
    for (auto& card : CardList) {
        if (card) {
            card->BlurCard(true);
        }
    }
    for (const auto& match : slotBonusCardModel->FindMatch()) {
        if (!match) {
            continue;
        }
        if (auto* card = Card(match->Index, "ShowCardThread")) {
            card->BlurCard(false);
        }
    }
}

}  // namespace quorva::games::slots
