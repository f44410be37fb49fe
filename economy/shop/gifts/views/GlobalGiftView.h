#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/crosscontext/ISettingModel.h"
#include "common/crosscontext/IShopModel.h"
#include "common/models/SoundModel.h"
#include "common/models/SpineModel.h"
#include "economy/shop/gifts/IPlayGiftModel.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/settings/IKeyValueStore.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/UserItem.h"

namespace quorva::economy {

// The lobby-wide gift player: shows one queued gift at a time, full screen
// (the longer of 6 s and "act", at scale 3 for "x2") or small (a 0.5 s
// "throw" flight between the two avatars, then "act" for at most 4 s).
// Every presentation, also one that cannot start, ends in OnClickClose,
// which hands the turn back to the queue.
class GlobalGiftView : public common::CloneableView<GlobalGiftView> {
  public:
    static constexpr float kShowTextSeconds = 6.0F;
    static constexpr float kFlightSeconds = 0.5F;
    static constexpr float kMaxSmallActSeconds = 4.0F;
    static constexpr float kAvatarLoadSeconds = 5.0F;
    static constexpr float kBigScale = 3.0F;
    static constexpr std::string_view kAct = "act";
    static constexpr std::string_view kThrow = "throw";

    void onCreate() override { tweener_ = std::make_shared<tween::Tweener>(); }
    void onUpdate() override;

    void Init();
    void PlayGift(const protocol::PlayGiftItem& data);
    void PlayOfflineGift();
    engine::Routine ShowBigGiftThread(protocol::PlayGiftItem data);
    engine::Routine ShowSmallGiftThread(protocol::PlayGiftItem data);
    void HandlerSpineEvent(anim::TrackEntry& trackentry, const anim::Event& e);
    void OnClickClose();

    const std::string& trackLastSound() const { return _trackLastSound; }

    engine::Ref<ui::Button> BtnClose;
    engine::Ref<engine::GameObject> BigPanel;
    engine::Ref<ui::Text> TxtSender;
    engine::Ref<ui::Text> TxtReceiver;
    engine::Ref<anim::SkeletonGraphic> BigSkelGraphic;
    engine::Ref<engine::GameObject> SmallPanel;
    engine::Ref<engine::GameObject> MyAvatar;
    engine::Ref<engine::GameObject> ObjAvatarHolder;
    engine::Ref<ui::Image> ImgOtherAvatar;
    engine::Ref<engine::GameObject> ObjOtherNameHolder;
    engine::Ref<ui::Text> TxtOtherName;
    engine::Ref<anim::SkeletonGraphic> SmallSkelGraphic;

    engine::NotCopied<std::shared_ptr<common::ISpineModel>> spineModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;
    engine::NotCopied<std::shared_ptr<common::IShopModel>> shopModel;
    engine::NotCopied<std::shared_ptr<IPlayGiftModel>> playGiftModel;
    engine::NotCopied<std::shared_ptr<protocol::UserItem>> myUserItem;
    engine::NotCopied<std::shared_ptr<common::ISettingModel>> settingModel;
    engine::NotCopied<std::shared_ptr<settings::IKeyValueStore>> prefs;

  private:
    std::shared_ptr<const anim::SkeletonData> skeleton(const protocol::PlayGiftItem& data) const;
    bool prepare(anim::SkeletonGraphic* graphic, std::shared_ptr<const anim::SkeletonData> data);
    void release();
    // Hides or shows the panels; the close button shows with either.
    void showPanels(bool big, bool small);

    engine::NotCopied<engine::RoutineHandle> giftCoroutine;
    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweener_;
    engine::NotCopied<std::string> _trackLastSound;
};

}  // namespace quorva::economy
