/*
 * Places, deals and redraws the cards of the desktop table. Each card object is created under the
 * shared holder, turned to face its seat where needed, moved under the seat's card area and then
 * put at the place GetCardInHandPosition gives. DealAndWait fills the hands with hidden cards and
 * then shows them one by one, while the other methods build a finished hand at once. They share
 * the hand store keyed by user, and Cards lists the own views in display order.
 */
#include "games/tienlen/layouts/desktop/DefaultTienLenView.h"

#include <algorithm>

#include "common/behaviours/AnchorsToCorners.h"
#include "games/tienlen/layouts/desktop/DefaultBlurCanvasEffect.h"
#include "games/tienlen/layouts/desktop/DefaultMovableObject.h"
#include "games/tienlen/rules/Stack.h"
#include "games/tienlen/views/objects/TienLenCardView.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace quorva::games::tienlen {

// Gives the local place of one card in a view's hand, relative to the seat's card area. It returns
// zero when the seat, its area or the template is missing.
engine::Vector3 DefaultTienLenView::GetCardInHandPosition(std::int32_t handIndex,
                                                          std::int32_t cardIndex,
                                                          std::int32_t totalCard) const {
    const DefaultTienLenSlotView* seat = slot(handIndex);
    engine::GameObject* prefab = CardPrefab(handIndex);
    if (seat == nullptr || !seat->CardHandler || prefab == nullptr) {
        return engine::Vector3::zero();
    }
    const float w = ui::RectTransform::of(*prefab).width();
    const DefaultCardTransfrom& handler = *seat->CardHandler;
    const engine::Vector3 start = handler.StartCardPosition
                                      ? handler.StartCardPosition->localPosition()
                                      : engine::Vector3::zero();
    const ui::Vec2 area = ui::RectTransform::of(handler.gameObject()).sizeDelta();
    // Views 0 and 2 lie along x and views 1 and 3 along y, so the length comes from that side of
    // the area.
    const float length = handIndex % 2 == 0 ? area.x : area.y;
    const float total = static_cast<float>(std::max(totalCard, 1));
    // Cards share the length but are never further apart than a card width nor closer than w /
    // 2.3. With w = 92 the limits are 92 and 40: 13 cards on 650 get 50, 2 cards get 92, and 13
    // cards on 390 get 40, which runs past the area.
    const float step = std::min(w, std::max(length / total, w / 2.3F));
    const float along = step * static_cast<float>(cardIndex);
    engine::Vector3 at = start;
    // The direction turns a quarter with each view (+x, +y, -x, -y), in line with the angle that
    // turn() sets.
    switch (handIndex) {
        case 0:
            at.x = start.x + along;
            break;
        case 1:
            at.y = start.y + along;
            break;
        case 2:
            at.x = start.x - along;
            break;
        default:
            at.y = start.y - along;
            break;
    }
    return at;
}

// Brings the selection into line once a card rests in its place. ReArrangeCard has cleared
// IsSelected, so Select raises a forced card and adds it, while any other card is taken out of the
// model's selection.
void DefaultTienLenView::landed(DefaultTienLenCardView& card) {
    if (card.IsForceSelected) {
        card.Select();
    } else if (CardModel && card.CardValue) {
        RemoveSelected(*CardModel, *card.CardValue);
    }
}

void DefaultTienLenView::ReArrangeCard() {
    // Entries whose view is gone are dropped first, since the count sets the spacing and they
    // would leave gaps.
    std::erase_if(Cards, [](const auto& view) { return !view; });
    const auto count = static_cast<std::int32_t>(Cards.size());
    for (std::int32_t i = 0; i < count; ++i) {
        DefaultTienLenCardView& view = *Cards[static_cast<std::size_t>(i)];
        // Cleared without UnPop because the move itself brings the card back down to its resting
        // place; landed() then settles the model.
        view.IsSelected = false;
        auto& mover = view.gameObject().getOrAddComponent<DefaultMovableObject>();
        // An older move still running would pull the card towards its former place.
        mover.stopAllRoutines();
        // The completion holds a reference it can test, as the view may be gone by the time the
        // move ends.
        const engine::Ref<DefaultTienLenCardView> card(view);
        mover.Move(GetCardInHandPosition(0, i, count), 0.5F, [this, card] {
            if (card) {
                landed(*card);
            }
        });
        // Done in hand order, so the siblings end up in the same order as the cards.
        view.gameObject().setAsLastSibling();
    }
}

void DefaultTienLenView::turn(engine::GameObject& card, std::int32_t view) const {
    card.setLocalEulerAngles({0, 0, static_cast<float>(view) * 90.0F});
}

// Positions set afterwards are relative to the card area. Without an area the card stays under the
// shared holder.
void DefaultTienLenView::underHandler(engine::GameObject& card, std::int32_t view) const {
    const DefaultTienLenSlotView* seat = slot(view);
    if (seat != nullptr && seat->CardHandler) {
        card.setParent(&seat->CardHandler->gameObject(), true);
    }
}

// Deals in two passes: the first creates all cards hidden without a wait, the second shows them
// round by round, one card for each player in turn. Seats and hands are looked up again in the
// second pass because players and cards can change during its waits.
engine::Routine DefaultTienLenView::DealAndWait() {
    std::int32_t playerCount = 0;
    for (std::int32_t i = 0; i < kSeats; ++i) {
        playerCount += seatItem(i) != nullptr ? 1 : 0;
    }
    const CardList cards =
        CardModel ? TableCards::DealtHand(CardModel->PrivateCards()) : CardList{};
    // Without known own cards, view 0 is dealt backs like the other views.
    const auto isOwn = [&](std::int32_t view) { return !cards.empty() && view == 0; };
    for (std::int32_t r = 0; r < kHandSize; ++r) {
        for (std::int32_t i = 0; i < kSeats; ++i) {
            const auto* item = seatItem(i);
            if (item == nullptr) {
                continue;
            }
            const std::int32_t v = SlotIndexOf(i);
            auto& hand = _cardsInHands[item->UserKey.value_or("")];
            if (!hand) {
                hand = Hand{};
            }
            engine::GameObject* object = nullptr;
            if (isOwn(v)) {
                // The own hand may hold fewer than 13 cards; the rounds beyond its end are
                // skipped.
                if (static_cast<std::size_t>(r) >= cards.size()) {
                    continue;
                }
                const TienLenCard& card = cards[static_cast<std::size_t>(r)];
                object = CreateCard(card.id, 0);
                if (object != nullptr) {
                    makeHandCard(*object, card);
                    (*hand)[card.id] = engine::Ref<engine::GameObject>(*object);
                }
            } else {
                object = CreateCard(0, v);
                if (object != nullptr) {
                    (*hand)[r] = engine::Ref<engine::GameObject>(*object);
                }
            }
            if (object != nullptr) {
                turn(*object, v);
                // Hidden until the second pass reaches this card.
                object->setActive(false);
            }
            if (auto* seat = slot(v)) {
                seat->Refresh();
            }
        }
    }
    // The deal takes about 1.5 s however many play: four players give 1.5 / 52, about 0.029 s a
    // card, and one player 1.5 / 13, about 0.115 s. The lower bound of 1 avoids a division by zero
    // at an empty table.
    const float interval = kDealSeconds / static_cast<float>(std::max(playerCount, 1) * kHandSize);
    for (std::int32_t r = 0; r < kHandSize; ++r) {
        for (std::int32_t i = 0; i < kSeats; ++i) {
            const auto* item = seatItem(i);
            if (item == nullptr) {
                continue;
            }
            const std::int32_t v = SlotIndexOf(i);
            // find is used so that a player who sat down after the first pass is skipped and gets
            // no empty entry.
            const auto entry = _cardsInHands.find(item->UserKey.value_or(""));
            if (entry == _cardsInHands.end() || !entry->second) {
                continue;
            }
            // The key must be chosen as in the first pass: the card id for the own hand, the round
            // for backs.
            std::int32_t key = r;
            if (isOwn(v)) {
                if (static_cast<std::size_t>(r) >= cards.size()) {
                    continue;
                }
                key = cards[static_cast<std::size_t>(r)].get().id;
            }
            const auto found = entry->second->find(key);
            if (found == entry->second->end() || !found->second) {
                continue;
            }
            engine::GameObject& object = *found->second;
            object.setActive(true);
            underHandler(object, v);
            const DefaultTienLenSlotView* seat = slot(v);
            if (seat != nullptr && seat->CardHandler && seat->CardHandler->DealStartPosition) {
                object.setLocalPosition(seat->CardHandler->DealStartPosition->localPosition());
            }
            // Move only starts the flight and a time of 2 halves the rest at each step, so several
            // cards are under way at once.
            object.getOrAddComponent<DefaultMovableObject>().Move(
                GetCardInHandPosition(v, r, kHandSize), 2.0F, nullptr);
            co_await engine::waitSeconds(interval);
        }
    }
}

// Rebuilds the other players' hands as backs, as many as their records say remain, and empties the
// view of a free seat. The own hand is left to CreateOwnCards.
void DefaultTienLenView::CreatePlayersCard() {
    const std::string me = ownKey();
    for (std::int32_t i = 0; i < kSeats; ++i) {
        const std::int32_t v = SlotIndexOf(i);
        DefaultTienLenSlotView* seat = slot(v);
        const auto* item = seatItem(i);
        if (item == nullptr) {
            if (seat != nullptr) {
                seat->UpdatePlayer(nullptr);
            }
            continue;
        }
        const std::string key = item->UserKey.value_or("");
        if (!me.empty() && key == me) {
            continue;
        }
        const std::string slotKey = seat != nullptr ? seat->PlayerKey() : std::string();
        // The seat views must already show the current players. The first mismatch ends the whole
        // call, so the seats after it keep their old cards.
        if (key != slotKey) {
            log::error("PlayerKey: " + log::maskedKey(key) +
                       ", Slot PlayerKey: " + log::maskedKey(slotKey));
            return;
        }
        const std::int32_t n = TableCards::HandSize(item->RemainCards);
        auto& hand = _cardsInHands[slotKey];
        if (!hand) {
            hand = Hand{};
        }
        // The old backs are destroyed before the map is cleared, as it holds the references needed
        // to find them.
        for (auto& [k, object] : *hand) {
            destroy(object);
        }
        hand->clear();
        for (std::int32_t k = 0; k < n; ++k) {
            engine::GameObject* back = CreateCard(0, v);
            if (back == nullptr) {
                continue;
            }
            auto& rect = ui::RectTransform::of(*back);
            rect.setAnchorMin({0.5F, 0.5F});
            rect.setAnchorMax({0.5F, 0.5F});
            if (v % 2 != 0) {
                turn(*back, v);
            }
            underHandler(*back, v);
            back->setLocalPosition(GetCardInHandPosition(v, k, n));
            // Fitted last, when parent, angle and position are final.
            back->getOrAddComponent<common::AnchorsToCorners>().FitAnchors();
            (*hand)[k] = engine::Ref<engine::GameObject>(*back);
        }
    }
}

// Rebuilds the own open hand from the given ids or, when none are passed, from the model's private
// cards. A list that is given but empty does not fall back to the model.
void DefaultTienLenView::CreateOwnCards(const protocol::tienlen::CardIds& cards) {
    std::vector<std::int32_t> ids;
    if (cards) {
        ids = *cards;
    } else if (CardModel) {
        for (const TienLenCard& card : CardModel->PrivateCards()) {
            ids.push_back(card.id);
        }
    }
    // With nothing to show, the present hand stays as it is.
    if (ids.empty()) {
        return;
    }
    auto& hand = _cardsInHands[ownKey()];
    if (hand) {
        for (auto& [k, object] : *hand) {
            destroy(object);
        }
    }
    hand = Hand{};
    // The old views sat on the objects just destroyed, and makeHandCard appends, so the list has
    // to start empty.
    Cards.clear();
    const auto total = static_cast<std::int32_t>(ids.size());
    for (std::int32_t i = 0; i < total; ++i) {
        const TienLenCard* card = Stack::getCard(ids[static_cast<std::size_t>(i)]);
        if (card == nullptr) {
            log::error("DefaultTienLenView:: no own card " +
                       std::to_string(ids[static_cast<std::size_t>(i)]));
            // A skipped card still counts in total and i, so its place stays free.
            continue;
        }
        engine::GameObject* object = CreateCard(card->id, 0);
        if (object == nullptr) {
            continue;
        }
        makeHandCard(*object, *card);
        object->setActive(true);
        underHandler(*object, 0);
        object->setLocalPosition(GetCardInHandPosition(0, i, total));
        (*hand)[card->id] = engine::Ref<engine::GameObject>(*object);
    }
}

// Shows the open cards of each seat that has some, in the places of its hand.
void DefaultTienLenView::FlipCards() {
    // All hands go first, the own one included, because the open cards take the same places.
    CleanHandsCards();
    for (std::int32_t i = 0; i < kSeats; ++i) {
        // Read from the player model itself, since the flipped cards are kept there and not in the
        // seat record.
        const PlayerModelPtr seat = GameModel ? GameModel->GetPlayer(i) : nullptr;
        if (!seat || !seat->PlayerItem() || seat->FlipCards().empty()) {
            continue;
        }
        const std::int32_t v = SlotIndexOf(i);
        const CardList& flips = seat->FlipCards();
        const auto n = static_cast<std::int32_t>(flips.size());
        for (std::int32_t k = 0; k < n; ++k) {
            // Created with the real id, so it shows its face, but on the template of its own view.
            engine::GameObject* object = CreateCard(flips[static_cast<std::size_t>(k)].get().id, v);
            if (object == nullptr) {
                continue;
            }
            turn(*object, v);
            underHandler(*object, v);
            object->setLocalPosition(GetCardInHandPosition(v, k, n));
            // Kept apart from the hands, so CleanFlipCards can remove these cards alone.
            _flipCards.emplace_back(*object);
        }
    }
}

}  // namespace quorva::games::tienlen
