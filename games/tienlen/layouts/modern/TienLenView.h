#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/context/MediatedView.h"
#include "common/models/IMainUserModel.h"
#include "games/tienlen/layouts/TableCards.h"
#include "games/tienlen/layouts/modern/TienLenEffectHandler.h"
#include "games/tienlen/layouts/modern/TienLenSlotView.h"
#include "games/tienlen/models/ICardModel.h"
#include "games/tienlen/models/ITienLenGameModel.h"
#include "games/tienlen/views/mobile/TienLenPrefab.h"
#include "games/tienlen/views/objects/TienLenCardView.h"
#include "platform/engine/IRandom.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Sprite.h"
#include "protocol/tienlen/PlayerItem.h"

namespace quorva::games::tienlen {

// The modern table's card objects: the own hand (pressable, sorted), the
// other hands as backs, the play on the table, the deal and the turn-up with
// its penalty cards. Every hand lies at the origin of SlotHolder (the
// template spreads the seats); moves are tweens of each card's
// MovableObject; raises no events.
class TienLenView : public common::CloneableView<TienLenView> {
  public:
    using Hand = std::map<std::int32_t, engine::Ref<engine::GameObject>>;
    static constexpr std::int32_t kSeats = 4;
    static constexpr std::int32_t kHandSize = 13;
    static constexpr float kDealSeconds = 1.5F;

    void onCreate() override;

    engine::GameObject* CreateCard(std::int32_t cardId, std::int32_t slotIndex);
    engine::GameObject* CreateCard(const TienLenCard& card, std::int32_t slotIndex) {
        return CreateCard(card.id, slotIndex);
    }
    engine::GameObject* CardPrefab(std::int32_t slotIndex) const;
    engine::Vector3 GetCardInHandPosition(std::int32_t handIndex, std::int32_t cardIndex,
                                          std::int32_t totalCard) const;
    std::vector<engine::Vector3> GetCardInTablePosition(std::size_t cardCount);
    void SortCardByValue();
    void SortCardByGroup();
    void ReArrangeCard(float time);
    void ReArrangeCard() { ReArrangeCard(0.5F); }
    void DealCards();
    engine::Routine DealAndWait();
    void CreatePlayersCard();
    // CardModel's private cards, as ordinary hand cards.
    void CreateOwnCards();
    void CreateCurrentPlayingCards(const protocol::tienlen::CardIds& cards);
    void FlipCards();
    void SetForceCard(std::int32_t cardId);
    void Clean();
    void CleanMovedCards();
    void CleanHandsCards();
    void CleanFlipCards();

    // Seat view of server seat `index` (rotated so the own seat is view 0).
    std::int32_t SlotIndexOf(std::int32_t index) const;
    std::int32_t GetOwnerPosition() const;
    bool _isRotated = false;

    // --- screen references
    engine::Ref<TienLenPrefab> Prefabs;
    engine::Ref<engine::GameObject> SlotHolder;
    engine::Ref<engine::GameObject> CardPlaceHolder;
    std::vector<engine::Ref<TienLenSlotView>> Slots;
    engine::Ref<TienLenEffectHandler> EffectHandler;

    // --- card stores, empty with the view
    std::vector<engine::Ref<TienLenCardView>> Cards;
    std::map<std::string, std::optional<Hand>> _cardsInHands;
    std::vector<engine::Ref<engine::GameObject>> _prevMoveCards;
    std::vector<engine::Ref<engine::GameObject>> _flipCards;
    // Face pictures of this class, for the whole run.
    static TableCards::FaceCache& CardDict();

    // --- models, set by the mediator
    engine::NotCopied<std::shared_ptr<ICardModel>> CardModel;
    engine::NotCopied<std::shared_ptr<common::IMainUserModel>> MainUser;
    engine::NotCopied<std::shared_ptr<ITienLenGameModel>> GameModel;
    // Face pictures by their asset path.
    engine::NotCopied<std::shared_ptr<const ui::SpriteSource>> sprites;
    engine::NotCopied<std::shared_ptr<engine::IRandom>> random;

  private:
    std::string ownKey() const;
    const protocol::tienlen::PlayerItem* seatItem(std::int32_t index) const;
    TienLenSlotView* slot(std::int32_t view) const;
    void destroy(engine::Ref<engine::GameObject>& object);
    void raiseForced(TienLenCardView& card);
    // Seat view `view`'s card parent: its CardHolder, else SlotHolder.
    engine::GameObject* holderOf(std::int32_t view) const;
    // Spreads seat view `view`'s cards by its holder's row layout, once.
    void layOut(std::int32_t view);
    void handLanded();
    void dealtOne();
    engine::Routine CountedDeal();
    TienLenCardView& makeHandCard(engine::GameObject& object, const TienLenCard& card);
    void landed(TienLenCardView& card);

    engine::NotCopied<engine::RoutineHandle> deal_;
    std::int32_t dealtCount_ = 0;
    std::int32_t dealTotal_ = 0;
    std::int32_t landing_ = 0;
};

}  // namespace quorva::games::tienlen
