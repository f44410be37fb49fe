#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "games/slots/models/SlotBonusCardModel.h"
#include "games/slots/models/SlotModel.h"
#include "games/slots/views/MobileSlotBonus/SlotCardVO.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventKey.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Sprite.h"

namespace quorva::games::slots {

// The pick-a-card panel: a tap on a closed card asks the server to turn it;
// the cards turn only with the server's updates, and once matches are known
// every closed card shows its value and, 1 s later, all but the matching
// cards are dimmed. A card number with no card on the panel is logged and
// ignored. The panel compares no values and counts no picks.
class MobileSlotBonusCardView : public common::CloneableView<MobileSlotBonusCardView> {
  public:
    static constexpr ioc::Key<protocol::slots::BonusCardItem> CLICK_CARD_EVENT{"click_card_event"};
    static constexpr double kFadeSeconds = 0.1;
    static constexpr double kRevealSeconds = 1.0;

    void Init();
    void BonusCardClick(int index);
    void BonusCardUpdate();
    // The card of a server number (from 1); none, logged, when the panel has none.
    SlotCardVO* Card(int index, const char* where) const;
    // The face of a card value; none outside the table.
    ui::SpritePtr Face(std::int32_t value) const;

    void onUpdate() override;

    ui::SpritePtr Bonus_5;
    ui::SpritePtr Bonus_7;
    ui::SpritePtr Bonus_10;
    ui::SpritePtr Bonus_11;
    ui::SpritePtr Bonus_15;
    ui::SpritePtr Bonus_20;
    ui::SpritePtr Bonus_Wild;
    std::map<std::int32_t, ui::SpritePtr> SpriteDict;
    std::vector<engine::Ref<SlotCardVO>> CardList;

    engine::NotCopied<std::shared_ptr<ISlotBonusCardModel>> slotBonusCardModel;
    engine::NotCopied<std::shared_ptr<ISlotModel>> slotModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> roomSoundModel;

  private:
    engine::Routine ShowCardThread();

    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweener_;
};

}  // namespace quorva::games::slots
