#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/tienlen/layouts/TienLenTable.h"
#include "games/tienlen/layouts/desktop/DefaultBlurCanvasEffect.h"
#include "games/tienlen/layouts/desktop/DefaultMovableObject.h"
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
class DefaultTienLenView
    : public TienLenTable<DefaultTienLenView, DefaultTienLenSlotView, DefaultTienLenCardView,
                          DefaultTienLenEffectHandler> {
  public:
    using Blur = DefaultBlurCanvasEffect;
    using Mover = DefaultMovableObject;
    static constexpr const char* kName = "DefaultTienLenView";

    engine::Vector3 GetCardInHandPosition(std::int32_t handIndex, std::int32_t cardIndex,
                                          std::int32_t totalCard) const;
    void ReArrangeCard();
    engine::Routine DealAndWait();
    void CreatePlayersCard();
    // Ids of the own hand; none takes CardModel's private cards. They become
    // ordinary hand cards.
    void CreateOwnCards(const protocol::tienlen::CardIds& cards);
    void FlipCards();
    // The forced card is selected (raised) by its own view.
    void raiseForcedCard(DefaultTienLenCardView& card) { card.Select(); }

  private:
    void turn(engine::GameObject& card, std::int32_t view) const;
    void underHandler(engine::GameObject& card, std::int32_t view) const;
    void landed(DefaultTienLenCardView& card);
};

}  // namespace quorva::games::tienlen
