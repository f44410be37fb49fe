/*
 * Runs the card side of a table and leaves laying out, dealing and raising to Derived, which it
 * reaches through self(). Server seat indexes are turned into views, a card object is built from
 * that view's template, and the object is kept in a store for hands, played cards or flipped cards
 * until a clean-up destroys it. Cards runs beside the hands as the ordered list of own card views;
 * both sorts reorder it and then have Derived lay it out. The random source must be set, by
 * onCreate at the latest, before table positions are asked for.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/context/MediatedView.h"
#include "common/models/IMainUserModel.h"
#include "games/tienlen/layouts/TableCards.h"
#include "games/tienlen/layouts/TableTurns.h"
#include "games/tienlen/models/ICardModel.h"
#include "games/tienlen/models/ITienLenGameModel.h"
#include "games/tienlen/rules/Stack.h"
#include "games/tienlen/views/mobile/TienLenPrefab.h"
#include "platform/engine/IRandom.h"
#include "platform/engine/Random.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "protocol/tienlen/PlayerItem.h"

namespace quorva::games::tienlen {

// What the desktop and modern tables share about cards: the screen
// references and card stores, the models, the seat mapping, card creation,
// the two sorts and the clean-ups (the seat side is TableTurns). Derived names its dimming and
// moving components (Blur, Mover), its log name (kName), and lays out, deals and raises the forced
// card itself (ReArrangeCard, DealAndWait, raiseForcedCard). Raises no events.
template <class Derived, class Seat, class Card, class Effect>
class TienLenTable : public TableTurns<Derived> {
  public:
    using CardView = Card;
    using Hand = std::map<std::int32_t, engine::Ref<engine::GameObject>>;
    static constexpr std::int32_t kSeats = 4;
    static constexpr std::int32_t kHandSize = 13;
    static constexpr float kDealSeconds = 1.5F;

    void onCreate() override {
        // A source set before creation is kept. GetCardInTablePosition dereferences it, so it must
        // exist from here on.
        if (!random) {
            random = std::make_shared<engine::Random>();
        }
        this->wireControls();
    }

    // Face pictures of the layout's class, for the whole run.
    static TableCards::FaceCache& CardDict() {
        // A static inside a class template exists once for each set of template arguments, so
        // tables built from different arguments do not share pictures.
        static TableCards::FaceCache cache;
        return cache;
    }

    // Finds the own seat by comparing user keys. The result 0 stands both for seat 0 and for not
    // being seated, so it cannot tell whether the user sits at the table.
    std::int32_t GetOwnerPosition() const {
        const std::string me = ownKey();
        for (std::int32_t i = 0; i < kSeats; ++i) {
            // The test for an empty own key matters because a record without a key also reads as
            // an empty string and would otherwise match.
            const auto* item = seatItem(i);
            if (item != nullptr && !me.empty() && item->UserKey.value_or("") == me) {
                return i;
            }
        }
        return 0;
    }
    // Seat view of server seat `index` (rotated so the own seat is view 0).
    std::int32_t SlotIndexOf(std::int32_t index) const {
        // Adding kSeats keeps the left side of % from going negative. With the own seat at 3, seat
        // 3 gives (3 - 3 + 4) % 4 = 0 and seat 1 gives (1 - 3 + 4) % 4 = 2. When the user is not
        // seated the owner position is 0 and the views equal the server seats.
        return _isRotated ? (index - GetOwnerPosition() + kSeats) % kSeats : index;
    }

    // Odd views (1 and 3) use the second template and even views the first. The table keeps
    // ownership, and the result is null while no prefabs are set.
    engine::GameObject* CardPrefab(std::int32_t slotIndex) const {
        if (!Prefabs) {
            return nullptr;
        }
        return (slotIndex % 2 != 0 ? Prefabs->cardPrefabs2 : Prefabs->cardPrefabs1).get();
    }

    // A card object of `cardId` (0: a back) from the seat view's template,
    // under SlotHolder at its origin.
    engine::GameObject* CreateCard(std::int32_t cardId, std::int32_t slotIndex) {
        // The result is null without a template or a scene, so callers test it before they store
        // or place the card.
        engine::GameObject* source = CardPrefab(slotIndex);
        if (source == nullptr || this->scene() == nullptr) {
            return nullptr;
        }
        engine::GameObject& card = this->scene()->instantiate(*source);
        auto& rect = ui::RectTransform::of(card);
        rect.setAnchorMin({0.5F, 0.5F});
        rect.setAnchorMax({0.5F, 0.5F});
        // With both anchors on one point the size delta is the whole size, so the template's
        // measured size is copied instead of its own delta.
        rect.setSizeDelta(ui::RectTransform::of(*source).size());
        if (cardId != 0) {
            // An id the stack does not know is logged and the template's picture stays, so the
            // caller still gets a card object.
            if (Stack::getCard(cardId) == nullptr) {
                log::error(std::string(Derived::kName) + ":: no card " + std::to_string(cardId) +
                           ", a back");
            } else if (auto* image = card.getComponent<ui::Image>()) {
                image->setSprite(TableCards::Face(CardDict(), sprites.get(), cardId));
            }
        }
        // The parent is set first because the scale and position below are relative to it.
        card.setParent(SlotHolder.get(), true);
        card.setLocalScale(engine::Vector3::one());
        // Both components are ensured here, so every card made this way can be dimmed and moved.
        card.template getOrAddComponent<typename Derived::Blur>();
        card.template getOrAddComponent<typename Derived::Mover>();
        card.setLocalPosition(engine::Vector3::zero());
        card.setActive(true);
        return &card;
    }
    engine::GameObject* CreateCard(const TienLenCard& card, std::int32_t slotIndex) {
        return CreateCard(card.id, slotIndex);
    }

    // Gives one place for each of cardCount cards, spaced by the width of view 0's template, or by
    // a width of 0 when there is none.
    std::vector<engine::Vector3> GetCardInTablePosition(std::size_t cardCount) {
        engine::GameObject* prefab = CardPrefab(0);
        const float w = prefab ? ui::RectTransform::of(*prefab).width() : 0;
        return TableCards::TablePositions(w, cardCount, *random);
    }

    void SortCardByValue() {
        // Empty entries go first because the comparison below dereferences both views.
        std::erase_if(Cards, [](const auto& view) { return !view || !view->CardValue; });
        std::sort(Cards.begin(), Cards.end(),
                  [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
        self().ReArrangeCard();
    }
    void SortCardByGroup() {
        std::erase_if(Cards, [](const auto& view) { return !view || !view->CardValue; });
        // The list refers to the cards the views point at, and GroupOrder answers with ids, which
        // are then matched back to their views.
        CardList hand;
        for (const auto& view : Cards) {
            hand.emplace_back(*view->CardValue);
        }
        std::vector<engine::Ref<Card>> sorted;
        for (std::int32_t id : TableCards::GroupOrder(hand)) {
            const auto found = std::find_if(Cards.begin(), Cards.end(), [&](const auto& view) {
                return view->CardValue->id == id;
            });
            if (found != Cards.end()) {
                sorted.push_back(*found);
            }
        }
        // The new order replaces the old one only after the search, which still reads Cards.
        Cards = std::move(sorted);
        self().ReArrangeCard();
    }

    // Stops a running deal, cleans the table and deals anew.
    void DealCards() {
        // The running deal is stopped before the clean-up because it works on the same hand store
        // and would go on showing and moving cards.
        deal_.stop();
        Clean();
        // Clean leaves the Cards list alone, so the references to the destroyed hand are dropped
        // here.
        Cards.clear();
        if (this->gameObject().activeInHierarchy()) {
            deal_ = this->startRoutine(self().DealAndWait());
        }
    }

    // Lays played cards on the table with view 0's template. They join those already in
    // _prevMoveCards and stay until CleanMovedCards; an absent or empty list changes nothing.
    void CreateCurrentPlayingCards(const protocol::tienlen::CardIds& cards) {
        if (!cards || cards->empty()) {
            return;
        }
        const auto positions = GetCardInTablePosition(cards->size());
        for (std::size_t k = 0; k < cards->size(); ++k) {
            if (engine::GameObject* object = CreateCard((*cards)[k], 0)) {
                // The place goes by k, so a card that could not be created leaves its place free
                // and the others do not shift.
                object->setLocalPosition(positions[k]);
                _prevMoveCards.emplace_back(*object);
            }
        }
    }

    // Marks the one card that must be played and hands it to Derived to raise. Other views with a
    // card lose the mark, so an id that is not in the hand only clears marks.
    void SetForceCard(std::int32_t cardId) {
        for (auto& view : Cards) {
            if (!view || !view->CardValue) {
                continue;
            }
            if (view->CardValue->id == cardId) {
                view->IsForceSelected = true;
                self().raiseForcedCard(*view);
            } else {
                view->IsForceSelected = false;
            }
        }
    }

    void Clean() {
        CleanFlipCards();
        CleanHandsCards();
        CleanMovedCards();
    }
    void CleanMovedCards() {
        for (auto& object : _prevMoveCards) {
            destroy(object);
        }
        _prevMoveCards.clear();
    }
    void CleanFlipCards() {
        for (auto& object : _flipCards) {
            destroy(object);
        }
        _flipCards.clear();
    }
    void CleanHandsCards() {
        for (auto& [key, hand] : _cardsInHands) {
            // An entry can exist without a hand, as the map creates an empty optional when a key
            // is first looked up with [].
            if (!hand) {
                continue;
            }
            for (auto& [k, object] : *hand) {
                destroy(object);
            }
        }
        _cardsInHands.clear();
    }

    // While false, views and server seats have the same numbers.
    bool _isRotated = false;

    // --- screen references
    engine::Ref<TienLenPrefab> Prefabs;
    // First parent of each new card; a layout may move the card under a seat's own area
    // afterwards.
    engine::Ref<engine::GameObject> SlotHolder;
    engine::Ref<engine::GameObject> CardPlaceHolder;
    // Indexed by view, not by server seat, so an index from the server goes through SlotIndexOf
    // first.
    std::vector<engine::Ref<Seat>> Slots;
    engine::Ref<Effect> EffectHandler;

    // --- card stores, empty with the view
    std::vector<engine::Ref<Card>> Cards;
    // Hands by user key. In the desktop layout the inner key is the card id for the own open cards
    // and the running number from 0 for backs.
    std::map<std::string, std::optional<Hand>> _cardsInHands;
    std::vector<engine::Ref<engine::GameObject>> _prevMoveCards;
    std::vector<engine::Ref<engine::GameObject>> _flipCards;

    // --- models, set by the mediator
    engine::NotCopied<std::shared_ptr<ICardModel>> CardModel;
    engine::NotCopied<std::shared_ptr<common::IMainUserModel>> MainUser;
    engine::NotCopied<std::shared_ptr<ITienLenGameModel>> GameModel;
    // Face pictures by their asset path.
    engine::NotCopied<std::shared_ptr<const ui::SpriteSource>> sprites;
    engine::NotCopied<std::shared_ptr<engine::IRandom>> random;

    // --- helpers of the shared seat side
    std::string ownKey() const {
        if (!MainUser || !MainUser->UserItem()) {
            return {};
        }
        return MainUser->UserItem()->UserKey.value_or("");
    }
    // Borrowed from the model: do not hold the pointer over a wait or a change of players. Null
    // means an empty seat or no model.
    const protocol::tienlen::PlayerItem* seatItem(std::int32_t index) const {
        if (!GameModel) {
            return nullptr;
        }
        const PlayerModelPtr seat = GameModel->GetPlayer(index);
        return seat && seat->PlayerItem() ? seat->PlayerItem().get() : nullptr;
    }
    Seat* slot(std::int32_t view) const {
        return view >= 0 && static_cast<std::size_t>(view) < Slots.size()
                   ? Slots[static_cast<std::size_t>(view)].get()
                   : nullptr;
    }
    // Also resets the caller's reference, so a second call with the same reference does nothing.
    static void destroy(engine::Ref<engine::GameObject>& object) {
        if (object && object->scene() != nullptr) {
            object->scene()->destroyImmediate(*object);
        }
        object = {};
    }

  protected:
    // The cast is valid only if Derived is the class that inherits from this very instantiation.
    Derived& self() { return static_cast<Derived&>(*this); }

    // Turns a card object into an own hand card and appends its view to Cards, so the order of
    // calls is the order of the hand.
    Card& makeHandCard(engine::GameObject& object, const TienLenCard& card) {
        object.setName(card.ToString());
        auto& view = object.template addComponent<Card>();
        // Only the address is kept, so the card must outlive the view; a temporary must not be
        // passed.
        view.CardValue = &card;
        view.cardModel = CardModel;
        Cards.emplace_back(view);
        return view;
    }

    // Kept so that DealCards can stop the deal that is still running.
    engine::NotCopied<engine::RoutineHandle> deal_;
};

}  // namespace quorva::games::tienlen
