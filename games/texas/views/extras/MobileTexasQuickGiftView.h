#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/context/MediatedView.h"
#include "common/crosscontext/ISettingModel.h"
#include "common/gifts/ConvertUseGiftAction.h"
#include "common/models/SoundModel.h"
#include "common/models/SpineModel.h"
#include "common/room_views/gifts/GiftEffectVO.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Sprite.h"

namespace quorva::games::texas {

// The table's in-game gifts: for each seated receiver a figure flies from
// the sender's seat (1 s), hits there (4 s) with the receiver's avatar
// blurred, "Poison" leaving its looping effect; a stay gift then leaves its
// icon on the seat. With the in-table animation setting off a stay gift
// shows its icon at once and nothing flies. A sender in no seat shows nothing.
class MobileTexasQuickGiftView : public common::CloneableView<MobileTexasQuickGiftView> {
  public:
    static constexpr float kHitSeconds = 4.0F;
    static constexpr std::string_view kPoison = "Poison";
    static constexpr std::string_view kPoisonEffect = "Poison_Effect";

    void Init() {}
    void ShowGift(const ioc::Event& evt);
    void ShowGift(const common::ConvertUseGiftAction& action);
    void SendGift(int fromIndex, int toIndex, const common::ConvertUseGiftAction& gift);
    anim::SkeletonGraphic* GetQuickGiftItem();
    void PoolQuickGiftItem(anim::SkeletonGraphic& item);
    void HandlerSpineEvent(anim::TrackEntry& trackEntry, const anim::Event& e);

    void onCreate() override;
    void onUpdate() override;

    engine::NotCopied<std::shared_ptr<IManagerPlayerModel>> ManagerPlayerModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> RoomSoundModel;
    engine::NotCopied<std::shared_ptr<common::ISpineModel>> SpineModel;
    engine::NotCopied<std::shared_ptr<common::ISettingModel>> settingModel;
    // The drawable form of the packs' sprites (the stay icons).
    engine::NotCopied<std::shared_ptr<const ui::SpriteSource>> sprites;

    std::vector<engine::Ref<common::GiftEffectVO>> ListPosition;
    engine::Ref<engine::GameObject> QuickGiftPool;
    engine::Ref<engine::GameObject> QuickGiftUse;
    engine::Ref<anim::SkeletonGraphic> QuickGiftItem;

  private:
    engine::Routine SendGiftThread(int fromIndex, int toIndex, common::ConvertUseGiftAction gift);
    common::GiftEffectVO* overlay(int index) const;
    void showStay(common::GiftEffectVO& to, const std::string& giftId) const;

    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweens_;
};

}  // namespace quorva::games::texas
