#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "common/context/MediatedView.h"
#include "common/gifts/ConvertUseGiftAction.h"
#include "common/models/SoundModel.h"
#include "common/models/SpineModel.h"
#include "common/room_views/gifts/GiftEffectVO.h"
#include "games/tienlen/views/mobile/TienLenSlotMobileView.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Sprite.h"

namespace quorva::games::tienlen {

// The table's in-game gifts: one figure flies from the sender's seat to each
// seated receiver (1 s), hits there (4 s) with the receiver's avatar blurred,
// "Poison" leaving its looping effect; a staying gift then leaves its icon on
// the seat until play begins. A sender in no seat shows nothing.
class MobileTienLenQuickGiftView : public common::CloneableView<MobileTienLenQuickGiftView> {
  public:
    static constexpr float kHitSeconds = 4.0F;
    static constexpr std::string_view kPoison = "Poison";
    static constexpr std::string_view kPoisonEffect = "Poison_Effect";

    void Init() {}
    void ShowGift(const ioc::Event& evt);
    void ShowGift(const common::ConvertUseGiftAction& action);
    void SendGift(int fromIndex, int toIndex, const common::ConvertUseGiftAction& giftConvertUse);
    void GameStateChange(std::int32_t state);
    anim::SkeletonGraphic* GetQuickGiftItem();
    void PoolQuickGiftItem(anim::SkeletonGraphic& item);
    void HandlerSpineEvent(anim::TrackEntry& trackEntry, const anim::Event& e);

    void onCreate() override;
    void onUpdate() override;

    std::vector<engine::Ref<TienLenSlotMobileView>> ListPlayers;
    std::vector<engine::Ref<common::GiftEffectVO>> ListGiftVO;
    engine::Ref<engine::GameObject> QuickGiftPool;
    engine::Ref<engine::GameObject> QuickGiftUse;
    engine::Ref<anim::SkeletonGraphic> QuickGiftItem;

    engine::NotCopied<std::shared_ptr<common::ISpineModel>> SpineModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> RoomSoundModel;
    // The drawable form of the packs' sprites (the staying icons).
    engine::NotCopied<std::shared_ptr<const ui::SpriteSource>> sprites;

  private:
    engine::Routine SendGiftThread(int fromIndex, int toIndex,
                                   common::ConvertUseGiftAction giftConvertUse);
    int seatOf(const std::string& key) const;
    common::GiftEffectVO* overlay(int index) const;

    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweens_;
};

}  // namespace quorva::games::tienlen
