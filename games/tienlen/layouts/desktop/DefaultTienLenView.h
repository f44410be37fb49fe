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
#include "games/tienlen/layouts/desktop/DefaultTienLenCardView.h"
#include "games/tienlen/layouts/desktop/DefaultTienLenEffectHandler.h"
#include "games/tienlen/layouts/desktop/DefaultTienLenSlotView.h"
#include "games/tienlen/models/ICardModel.h"
#include "games/tienlen/models/ITienLenGameModel.h"
#include "games/tienlen/views/mobile/TienLenPrefab.h"
#include "platform/engine/IRandom.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Sprite.h"
#include "protocol/tienlen/PlayerItem.h"

namespace quorva::games::tienlen {

// The desktop table's card objects: the own hand (pressable, sorted, spread
// along seat 0's card area), the other hands as backs along their seats'
// areas, the play on the table, the deal and the turn-up. Moves run as timed
// routines of each card's DefaultMovableObject; raises no events.
class DefaultTienLenView : public common::CloneableView<DefaultTienLenView> {
  public:
    using Hand = std::map<std::int32_t, engine::Ref<engine::GameObject>>;
    static constexpr std::int32_t kSeats = 4;
    static constexpr std::int32_t kHandSize = 13;
    static constexpr float kDealSeconds = 1.5F;

    void onCreate() override;

    engine::GameObject* CreateCard(std::int32_t cardId, std::int32_t slotIndex);
    engine::GameObject* CardPrefab(std::int32_t slotIndex) const;
    engine::Vector3 GetCardInHandPosition(std::int32_t handIndex, std::int32_t cardIndex,
                                          std::int32_t totalCard) const;
    std::vector<engine::Vector3> GetCardInTablePosition(std::size_t cardCount);
    void SortCardByValue();
    void SortCardByGroup();
    void ReArrangeCard();
    void DealCards();
    engine::Routine DealAndWait();
    void CreatePlayersCard();
    // Ids of the own hand; none takes CardModel's private cards. They become
    // ordinary hand cards.
    void CreateOwnCards(const protocol::tienlen::CardIds& cards);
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
    std::vector<engine::Ref<DefaultTienLenSlotView>> Slots;
    engine::Ref<DefaultTienLenEffectHandler> EffectHandler;

    // --- card stores, empty with the view
    std::vector<engine::Ref<DefaultTienLenCardView>> Cards;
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
    DefaultTienLenSlotView* slot(std::int32_t view) const;
    void destroy(engine::Ref<engine::GameObject>& object);
    void turn(engine::GameObject& card, std::int32_t view) const;
    void underHandler(engine::GameObject& card, std::int32_t view) const;
    DefaultTienLenCardView& makeHandCard(engine::GameObject& object, const TienLenCard& card);
    void landed(DefaultTienLenCardView& card);

    engine::NotCopied<engine::RoutineHandle> deal_;
};

}  // namespace quorva::games::tienlen
