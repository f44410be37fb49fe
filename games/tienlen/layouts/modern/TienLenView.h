#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/tienlen/layouts/TienLenTable.h"
#include "games/tienlen/layouts/modern/TienLenEffectHandler.h"
#include "games/tienlen/layouts/modern/TienLenSlotView.h"
#include "games/tienlen/models/IBetInfoModel.h"
#include "games/tienlen/models/ICardModel.h"
#include "games/tienlen/models/ITienLenGameModel.h"
#include "games/tienlen/views/mobile/TienLenPrefab.h"
#include "games/tienlen/views/objects/BlurCanvasEffect.h"
#include "games/tienlen/views/objects/MoneyStreamingInfo.h"
#include "games/tienlen/views/objects/MovableObject.h"
#include "games/tienlen/views/objects/TienLenCardView.h"
#include "platform/engine/IRandom.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Sprite.h"
#include "protocol/tienlen/PlayerItem.h"
#include "protocol/tienlen/TienLenMessages.h"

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
    static constexpr std::string_view kEmptyBalance = "BALANCE";
    static constexpr bool kSkipsUnmarked = true;
    static constexpr bool kLogsWinStatus = true;
    static constexpr float kFlightSeconds = 0.75F;
    static constexpr float kChipSeconds = 0.5F;
    static constexpr float kHouseSeconds = 1;

    static std::string_view WinSpriteName(std::int32_t status);
    // The effect picture of a transfer's reason (below the images folder).
    static std::string_view MoneyEffectName(std::int32_t status);

    // Also hands the model to the four seats.
    void SetGameModel(std::shared_ptr<ITienLenGameModel> model);
    void SetBetInfoModel(const std::shared_ptr<IBetInfoModel>& model);
    void UpdateButtonState(std::int32_t statusCode, bool didSitDown, bool didBuyIn, bool isInGame,
                           bool _isMyTurn, bool _isForceMove);
    // One transfer a second: its effect and a chip flying seat to seat
    // (0.5 s), from or to the house label UnsitHolder (1 s).
    engine::Routine MoneyStreaming(protocol::tienlen::TienLenMoneyStreamingInfo info);

    engine::Ref<MoneyStreamingInfo> UnsitHolder;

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

    // --- the layout's step and seat hooks (TableTurns)
    void ownPassBeforeClocks() { ReArrangeCard(0); }
    engine::GameObject* madeForOther(const protocol::tienlen::PlayerItem& prev, std::int32_t id,
                                     std::int32_t k, std::int32_t n);
    void dropCardView(TienLenCardView& card);
    void reArrangeAfterOwnPlay() { ReArrangeCard(0); }
    void fly(engine::GameObject& object, engine::Vector3 to);
    void beforeStandUp(std::int32_t) {}
    void afterStandUp() { UpdatePlayers(); }
    void afterSeatChange();

  private:
    void flyChip(const protocol::tienlen::MoneyStreamingItem& item);
    // A shown copy of `source` under `parent` (keeping its place), centred
    // anchors, `size`, scale 1, no corner anchoring.
    engine::GameObject* copyOf(engine::GameObject& source, engine::GameObject* parent,
                               ui::Vec2 size);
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
