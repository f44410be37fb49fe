#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
#include "protocol/tienlen/TienLenMessages.h"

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
    static constexpr std::string_view kEmptyBalance = "";
    static constexpr bool kSkipsUnmarked = false;
    static constexpr bool kLogsWinStatus = false;
    static constexpr float kFlightFactor = 2;
    static constexpr float kChipSeconds = 0.5F;

    static std::string_view WinSpriteName(std::int32_t status);
    // The effect picture of a transfer's reason (below the images folder).
    static std::string_view MoneyEffectName(std::int32_t status);

    // Does nothing.
    void UpdatePlayer(std::int32_t playerIndex);
    using TableTurns::UpdatePlayer;
    // One transfer a second: its effect, a chip with plain digits from seat
    // to seat (destroyed after the second). An item naming the house side
    // sets the seat's chip text to its credit, with no flight.
    engine::Routine MoneyStreaming(protocol::tienlen::TienLenMoneyStreamingInfo info);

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

    // --- the layout's step and seat hooks (TableTurns)
    void ownPassBeforeClocks() {}
    engine::GameObject* madeForOther(const protocol::tienlen::PlayerItem& prev, std::int32_t id,
                                     std::int32_t k, std::int32_t n);
    void dropCardView(DefaultTienLenCardView& card);
    void reArrangeAfterOwnPlay() { ReArrangeCard(); }
    void fly(engine::GameObject& object, engine::Vector3 to);
    void beforeStandUp(std::int32_t index);
    void afterStandUp() {}
    void afterSeatChange() {}

  private:
    void turn(engine::GameObject& card, std::int32_t view) const;
    void underHandler(engine::GameObject& card, std::int32_t view) const;
    void landed(DefaultTienLenCardView& card);
    // The chip of a seat-to-seat transfer, flying; none for the house side
    // or seats outside the table.
    engine::Ref<engine::GameObject> flyChip(const protocol::tienlen::MoneyStreamingItem& item);
};

}  // namespace quorva::games::tienlen
