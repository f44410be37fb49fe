/*
 * Moves a seat's mini cards, resets or greys its hole cards, and fills or clears its name and
 * money. It keeps no state: callers pass in the references and the tweener, which has to be
 * updated for the flights to progress. Deal and Return both read a card's home from where it
 * stands, so they expect it to be at rest there.
 */
#include "games/texas/views/parts/SeatCards.h"

#include "common/format/MoneyHelper.h"
#include "games/texas/views/parts/ViewRefs.h"
#include "platform/tween/NodeTweens.h"

namespace quorva::games::texas {

void SeatCards::Deal(tween::Tweener& tweens, const Minis& minis, std::int32_t index, float time,
                     engine::Vector3 from) {
    if (index < 0 || static_cast<std::size_t>(index) >= minis.size()) {
        return;
    }
    engine::GameObject* card = minis[static_cast<std::size_t>(index)].get();
    if (card == nullptr) {
        return;
    }
    card->setActive(true);
    // Read before setPosition, which overwrites the local position.
    const engine::Vector3 home = card->localPosition();
    card->setPosition(from);
    tween::moveLocal(tweens, *card, home, time);
}

void SeatCards::Return(tween::Tweener& tweens, const Minis& minis, float time, engine::Vector3 to) {
    for (const auto& ref : minis) {
        engine::GameObject* card = ref.get();
        if (card == nullptr) {
            continue;
        }
        const engine::Vector3 home = card->localPosition();
        // The callback runs after the loop has moved on, so it holds its own copy of the reference
        // and checks that the card still exists.
        engine::Ref<engine::GameObject> held = ref;
        tween::moveWorld(tweens, *card, to, time, tween::Options{}.withCompletion([held, home] {
            if (auto* c = held.get()) {
                c->setActive(false);
                // Brings the card back from the target point, so the next Deal reads the right
                // home.
                c->setLocalPosition(home);
            }
        }));
    }
}

void SeatCards::Reset(const std::vector<engine::Ref<Card>>& cards) {
    for (const auto& card : cards) {
        if (auto* c = card.get()) {
            // ResetCard makes the card active, so hiding it has to come afterwards.
            c->ResetCard();
            c->gameObject().setActive(false);
        }
    }
}

void SeatCards::Blur(const std::vector<engine::Ref<Card>>& cards) {
    for (const auto& card : cards) {
        if (auto* c = card.get()) {
            c->SetBlurCard(true);
        }
    }
}

void SeatCards::ShowInfo(const engine::Ref<ui::Text>& name, const engine::Ref<ui::Text>& money,
                         const engine::Ref<engine::GameObject>& panel, const std::string& text,
                         std::int64_t amount) {
    if (auto* t = name.get()) {
        // With rich text off, markup inside a name shows as plain characters.
        t->setRichText(false);
        t->setText(text);
    }
    write(money, common::MoneyHelper::ConvertMoneyWithComma(amount));
    show(panel, true);
}

void SeatCards::HideInfo(const engine::Ref<ui::Text>& name, const engine::Ref<ui::Text>& money,
                         const engine::Ref<engine::GameObject>& panel) {
    write(name, "");
    write(money, "");
    show(panel, false);
}

}  // namespace quorva::games::texas
