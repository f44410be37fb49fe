#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/tienlen/layouts/TienLenTable.h"
#include "games/tienlen/layouts/modern/TienLenEffectHandler.h"
#include "games/tienlen/layouts/modern/TienLenSlotView.h"
#include "games/tienlen/models/ICardModel.h"
#include "games/tienlen/models/ITienLenGameModel.h"
#include "games/tienlen/views/mobile/TienLenPrefab.h"
#include "games/tienlen/views/objects/BlurCanvasEffect.h"
#include "games/tienlen/views/objects/MovableObject.h"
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
class TienLenView
    : public TienLenTable<TienLenView, TienLenSlotView, TienLenCardView, TienLenEffectHandler> {
  public:
    using Blur = BlurCanvasEffect;
    using Mover = MovableObject;
    static constexpr const char* kName = "TienLenView";

    void onCreate() override;

    engine::Vector3 GetCardInHandPosition(std::int32_t handIndex, std::int32_t cardIndex,
                                          std::int32_t totalCard) const;
    void ReArrangeCard(float time);
    void ReArrangeCard() { ReArrangeCard(0.5F); }
    engine::Routine DealAndWait();
    void CreatePlayersCard();
    // CardModel's private cards, as ordinary hand cards.
    void CreateOwnCards();
    void FlipCards();
    // The card view ignores a forced card's presses; the table raises it.
    void raiseForcedCard(TienLenCardView& card);

  private:
    // Seat view `view`'s card parent: its CardHolder, else SlotHolder.
    engine::GameObject* holderOf(std::int32_t view) const;
    // Spreads seat view `view`'s cards by its holder's row layout, once.
    void layOut(std::int32_t view);
    void handLanded();
    void dealtOne();
    engine::Routine CountedDeal();
    void landed(TienLenCardView& card);

    std::int32_t dealtCount_ = 0;
    std::int32_t dealTotal_ = 0;
    std::int32_t landing_ = 0;
};

}  // namespace quorva::games::tienlen
