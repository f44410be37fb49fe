/*
 * Builds, deals, spreads and turns up the modern table's cards. Cards are put at the centre of
 * their seat's holder, and layOut then lets the holder's row layout spread them once.
 * ReArrangeCard moves the own hand and counts landings, so the spread waits for the last card.
 * DealAndWait reveals prepared cards one by one, and the last landing starts CountedDeal, which
 * redraws the hands. The hands are kept per player key in _cardsInHands, which the deal and both
 * create methods share.
 */
#include "games/tienlen/layouts/modern/TienLenView.h"

#include <algorithm>

#include "common/behaviours/AnchorsToCorners.h"
#include "games/tienlen/models/PlayerModelExt.h"
#include "games/tienlen/rules/Stack.h"
#include "games/tienlen/views/objects/BlurCanvasEffect.h"
#include "games/tienlen/views/objects/MovableObject.h"
#include "games/tienlen/views/objects/TienLenCardView.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace quorva::games::tienlen {
namespace {

constexpr float kDealtCardSeconds = 0.25F;
constexpr float kDealEndSeconds = 1;
// A marked turned-up card moves by half its own size, by seat view: up,
// left, down, right.
constexpr float kMarkShift[4][2] = {{0, 0.5F}, {-0.5F, 0}, {0, -0.5F}, {0.5F, 0}};

}  // namespace

void TienLenView::onCreate() {
    TienLenTable::onCreate();
    // The seats' row layouts spread a hand only when asked (layOut).
    for (const auto& seat : Slots) {
        if (seat && seat->CardHolder) {
            if (auto* row = seat->CardHolder->getComponent<ui::LayoutGroup>()) {
                row->setEnabled(false);
            }
        }
    }
}

// The same point for each card and seat: hands are gathered at the holder's centre and get their
// spread from layOut.
engine::Vector3 TienLenView::GetCardInHandPosition(std::int32_t, std::int32_t, std::int32_t) const {
    return engine::Vector3::zero();
}

// The flag guards the raise, so a card that is already up is not popped a second time.
void TienLenView::raiseForcedCard(TienLenCardView& card) {
    if (!card.IsSelected) {
        card.Pop();
        card.IsSelected = true;
    }
}

// ReArrangeCard has lowered the card, so its selection is taken out of the model too. A forced
// card keeps its selection because handLanded raises it again.
void TienLenView::landed(TienLenCardView& card) {
    if (!card.IsForceSelected && CardModel && card.CardValue) {
        RemoveSelected(*CardModel, *card.CardValue);
    }
}

engine::GameObject* TienLenView::holderOf(std::int32_t view) const {
    const TienLenSlotView* seat = slot(view);
    return seat != nullptr && seat->CardHolder ? seat->CardHolder.get() : SlotHolder.get();
}

// The row is enabled for this one rebuild. Left on, it could override positions set afterwards,
// such as the shift of marked cards in FlipCards.
void TienLenView::layOut(std::int32_t view) {
    const TienLenSlotView* seat = slot(view);
    if (seat == nullptr || !seat->CardHolder) {
        return;
    }
    if (auto* row = seat->CardHolder->getComponent<ui::LayoutGroup>()) {
        row->setEnabled(true);
        ui::rebuildLayout(*seat->CardHolder);
        row->setEnabled(false);
    }
}

// The hand spread once every card has landed, then the forced card raised.
void TienLenView::handLanded() {
    // With three moves pending, the first two landings return here and the third spreads the hand.
    if (--landing_ > 0) {
        return;
    }
    layOut(0);
    for (auto& view : Cards) {
        if (view && view->IsForceSelected) {
            raiseForcedCard(*view);
        }
    }
}

void TienLenView::ReArrangeCard(float time) {
    // Dead entries go first, because the loop dereferences each one and the count is passed on as
    // the hand's total.
    std::erase_if(Cards, [](const auto& view) { return !view; });
    // Moves stopped below never report a landing, so the count starts afresh instead of waiting
    // for them.
    landing_ = 0;
    engine::GameObject* prefab = CardPrefab(0);
    const auto count = static_cast<std::int32_t>(Cards.size());
    for (std::int32_t i = 0; i < count; ++i) {
        TienLenCardView& view = *Cards[static_cast<std::size_t>(i)];
        view.IsSelected = false;
        auto& rect = ui::RectTransform::of(view.gameObject());
        rect.setAnchorMin({0.5F, 0.5F});
        rect.setAnchorMax({0.5F, 0.5F});
        if (prefab != nullptr) {
            rect.setSizeDelta(ui::RectTransform::of(*prefab).size());
        }
        auto& mover = view.gameObject().getOrAddComponent<MovableObject>();
        mover.stopAllRoutines();
        const engine::Ref<TienLenCardView> card(view);
        // Counted before the move starts, so that a landing always finds its own card in the
        // count.
        ++landing_;
        // A card destroyed in flight skips landed but still counts down; otherwise the rest of the
        // hand would wait for it and never be spread.
        mover.Move(GetCardInHandPosition(0, i, count), time, [this, card] {
            if (card) {
                landed(*card);
            }
            handLanded();
        });
        // A row layout places children in sibling order, so this makes the order on screen follow
        // Cards.
        view.gameObject().setAsLastSibling();
    }
}

engine::Routine TienLenView::CountedDeal() {
    // Out of the last card's tween: the redraw destroys cards whose tweens run.
    co_await engine::waitNextFrame();
    ReArrangeCard(0);
    CreatePlayersCard();
}

// Tests for equality, so one deal starts the redraw at most once: with a total of 26, on the
// twenty-sixth landing.
void TienLenView::dealtOne() {
    if (++dealtCount_ == dealTotal_ && gameObject().activeInHierarchy()) {
        startRoutine(CountedDeal());
    }
}

// Works in two passes. The first creates every card inactive and notes the dealing order; the
// second shows them one at a time and starts their moves.
engine::Routine TienLenView::DealAndWait() {
    std::int32_t playerCount = 0;
    for (std::int32_t i = 0; i < kSeats; ++i) {
        playerCount += seatItem(i) != nullptr ? 1 : 0;
    }
    // A copy: the model's private cards stay as the room set them.
    CardList cards = CardModel ? TableCards::DealtHand(CardModel->PrivateCards()) : CardList{};
    // Without private cards view 0 is treated like the others and gets backs.
    const auto isOwn = [&](std::int32_t view) { return !cards.empty() && view == 0; };
    std::vector<engine::Ref<engine::GameObject>> order;
    // Rounds are the outer loop, so two players get cards in turn: first player, second player,
    // first player again.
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
                // A own hand shorter than kHandSize gets no card in the remaining rounds, while
                // the other seats go on.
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
                object->setParent(holderOf(v), true);
                object->setLocalPosition(GetCardInHandPosition(v, r, kHandSize));
                object->setActive(false);
                order.emplace_back(*object);
            }
            if (auto* seat = slot(v)) {
                seat->Refresh();
            }
        }
    }
    // The time is shared among the cards of a full deal, so four players get half the interval of
    // two. The lower bound of 1 prevents a division by zero at an empty table.
    const float interval = kDealSeconds / static_cast<float>(std::max(playerCount, 1) * kHandSize);
    // Both counters are set before the first move starts, since landings are compared with them
    // while later cards are still being dealt.
    dealtCount_ = 0;
    dealTotal_ = static_cast<std::int32_t>(order.size());
    for (auto& object : order) {
        // The routine suspends between cards, and a card may be destroyed in that time, so each
        // Ref is tested when its turn comes.
        if (!object) {
            continue;
        }
        object->setActive(true);
        auto& rect = ui::RectTransform::of(*object);
        rect.setAnchorMax({0.5F, 0.5F});
        rect.setAnchorMin({0.5F, 0.5F});
        object->getOrAddComponent<MovableObject>().Move(engine::Vector3::zero(), kDealtCardSeconds,
                                                        [this] { dealtOne(); });
        co_await engine::waitSeconds(interval);
    }
    // This pause outlasts the last card's quarter-second move, so the redraw after it does not
    // destroy a card still in flight.
    co_await engine::waitSeconds(kDealEndSeconds);
    cards.clear();
    CreatePlayersCard();
}

// Redraws the other players' hands as backs from their remaining card counts; the old backs are
// destroyed first. A seat without a player is cleared.
void TienLenView::CreatePlayersCard() {
    const std::string me = ownKey();
    for (std::int32_t i = 0; i < kSeats; ++i) {
        const std::int32_t v = SlotIndexOf(i);
        TienLenSlotView* seat = slot(v);
        const auto* item = seatItem(i);
        if (item == nullptr) {
            if (seat != nullptr) {
                seat->UpdatePlayer(nullptr);
            }
            continue;
        }
        const std::string key = item->UserKey.value_or("");
        // With no own key, as for someone without a seat, no player is skipped and view 0 is drawn
        // as backs too.
        if (!me.empty() && key == me) {
            continue;
        }
        const std::string slotKey = seat != nullptr ? seat->PlayerKey() : std::string();
        if (key != slotKey) {
            return;
        }
        const std::int32_t n = TableCards::HandSize(item->RemainCards);
        auto& hand = _cardsInHands[slotKey];
        if (!hand) {
            hand = Hand{};
        }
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
            back->setParent(holderOf(v), true);
            back->setLocalPosition(GetCardInHandPosition(v, k, n));
            back->getOrAddComponent<common::AnchorsToCorners>().FitAnchors();
            (*hand)[k] = engine::Ref<engine::GameObject>(*back);
        }
        layOut(v);
    }
}

// Rebuilds the own hand from the model's private cards. When there are none it returns before
// destroying anything, so the hand on the table stays.
void TienLenView::CreateOwnCards() {
    if (!CardModel || CardModel->PrivateCards().empty()) {
        return;
    }
    const CardList cards = TableCards::DealtHand(CardModel->PrivateCards());
    auto& hand = _cardsInHands[ownKey()];
    if (hand) {
        for (auto& [k, object] : *hand) {
            destroy(object);
        }
    }
    hand = Hand{};
    // Cards still refers to the views destroyed above, so it is emptied before the new ones are
    // made.
    Cards.clear();
    for (const TienLenCard& card : cards) {
        engine::GameObject* object = CreateCard(card, 0);
        if (object == nullptr) {
            continue;
        }
        makeHandCard(*object, card);
        object->setActive(true);
        object->setParent(holderOf(0), true);
        object->setLocalPosition(GetCardInHandPosition(0, 0, 0));
        (*hand)[card.id] = engine::Ref<engine::GameObject>(*object);
    }
    layOut(0);
}

// Turns up the cards of each seat that has some, after the hands have been cleared. The new
// objects are noted in _flipCards.
void TienLenView::FlipCards() {
    CleanHandsCards();
    for (std::int32_t i = 0; i < kSeats; ++i) {
        const PlayerModelPtr seat = GameModel ? GameModel->GetPlayer(i) : nullptr;
        if (!seat || !seat->PlayerItem() || seat->FlipCards().empty()) {
            continue;
        }
        const std::int32_t v = SlotIndexOf(i);
        const bool winner = PlayerModelExt::IsWin(seat->PlayerItem().get());
        const auto marked = TableCards::PenaltyCards(seat->FlipCards(), winner);
        TienLenSlotView* view = slot(v);
        // The highlight is for a seat that did not win and has marked cards. Its routine runs on
        // the seat itself, hence the test that the seat is active.
        if (!winner && !marked.empty() && view != nullptr &&
            view->gameObject().activeInHierarchy()) {
            view->startRoutine(view->_applyCardEffect());
        }
        std::vector<std::pair<engine::GameObject*, bool>> made;
        for (const TienLenCard& card : seat->FlipCards()) {
            engine::GameObject* object = CreateCard(card.id, 0);
            if (object == nullptr) {
                continue;
            }
            object->setParent(holderOf(v), true);
            object->setLocalPosition(GetCardInHandPosition(v, 0, 0));
            made.emplace_back(object,
                              std::find(marked.begin(), marked.end(), card.id) != marked.end());
            _flipCards.emplace_back(*object);
        }
        // The spread comes before the shifts, which are added to the positions it gives; the other
        // way round it would overwrite them.
        layOut(v);
        for (auto [object, isMarked] : made) {
            engine::Vector3 at = object->localPosition();
            if (isMarked) {
                const auto& rect = ui::RectTransform::of(*object);
                // For view 1 and a card 80 wide, x changes by -40 and y stays the same.
                at.x += kMarkShift[v % kSeats][0] * rect.width();
                at.y += kMarkShift[v % kSeats][1] * rect.height();
            }
            if (auto* blur = object->getComponent<BlurCanvasEffect>()) {
                // Marked cards stay sharp and the rest are blurred, which means the whole hand
                // when nothing is marked.
                blur->SetBlur(!isMarked);
            }
            object->setLocalPosition(at);
        }
    }
}

}  // namespace quorva::games::tienlen
