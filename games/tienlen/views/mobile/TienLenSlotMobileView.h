#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/assets/IAssetBundleModel.h"
#include "common/context/MediatedView.h"
#include "common/models/IMainUserModel.h"
#include "common/room_views/gifts/GiftEffectVO.h"
#include "common/rooms/RoomUserListModel.h"
#include "common/view_objects/AvatarBorderVO.h"
#include "games/tienlen/models/ITienLenGameModel.h"
#include "games/tienlen/views/mobile/TienLenShowInfoHoverTriggerMobile.h"
#include "games/tienlen/views/objects/ChipInfo.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace quorva::games::tienlen {

// One seat of the phone table: avatar, name, credit, the own money box, the
// "Skip" mark, the result badge, the turn timer (real or predicted) and the
// card effect. One avatar routine per seat: a new record or emptying the seat
// replaces it, and a late picture never lands on a seat showing someone else.
class TienLenSlotMobileView : public common::CloneableView<TienLenSlotMobileView> {
  public:
    static constexpr float kFakeSeconds = 30;
    static constexpr float kFakeRedSeconds = 7;
    static constexpr float kRetrySeconds = 2;
    static constexpr float kEffectSeconds = 3;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void UpdatePlayer(const ITienLenPlayerModel* playerModel);
    void UpdatePlayer(const PlayerItemPtr& playerItem);
    void ClearData();
    void Refresh();
    void SetPlayerCredit(std::int64_t credit);
    void SetHoldCredit(std::int64_t holdCredit, bool isOnGame);
    void UpdateProfile(const std::string& avatarKey, const std::string& genderKey);
    void LoadAvatar(const std::string& userKey);
    void StartCountDown(const PlayerItemPtr& playerItem);
    void StartFakeCountDown();
    void StopCountDownCoroutine();
    void ApplyCardEffect();
    void UpdateHoldMoney(const std::string& text);

    const std::string& PlayerKey() const { return _playerKey; }
    void PlayerKey(const std::string& key);
    bool IsDirty() {
        const bool dirty = _isDirty;
        _isDirty = false;
        return dirty;
    }
    // Whether a timer tween runs (the ring is counting).
    bool IsCounting() const { return _fillTweener.active(); }

    engine::Ref<engine::GameObject> CardHolder;
    engine::Ref<ui::Image> CardStack;
    engine::Ref<ui::Image> Position;
    engine::Ref<ui::Text> SkipText;
    engine::Ref<TienLenShowInfoHoverTriggerMobile> HoldInfo;
    engine::Ref<ChipInfo> ChipInfoBox;
    engine::Ref<engine::GameObject> ObjChipInfo;
    engine::Ref<ui::Button> AvatarZone;
    engine::Ref<engine::GameObject> AvatarDisplay;
    engine::Ref<ui::Image> PlayerAvatar;
    engine::Ref<common::AvatarBorderVO> BorderVO;
    engine::Ref<engine::GameObject> ObjPlayed;
    // The gift overlay the table's gift layers drive.
    engine::Ref<common::GiftEffectVO> GiftVO;
    engine::Ref<engine::GameObject> Info;
    engine::Ref<ui::Text> NameText;
    engine::Ref<ui::Text> PlayerBalance;
    engine::Ref<ui::Image> CountDown;
    engine::Ref<engine::GameObject> SitImage;
    engine::Ref<ui::Image> CardEffect;

    engine::NotCopied<std::shared_ptr<common::IAssetBundleModel>> assetBundleModel;
    engine::NotCopied<std::shared_ptr<common::IRoomUserListModel>> UserListModel;
    engine::NotCopied<std::shared_ptr<common::IMainUserModel>> mainUserModel;
    engine::NotCopied<std::shared_ptr<ITienLenGameModel>> gameModel;
    // The drawable form of the packs' sprites (the result badge).
    engine::NotCopied<std::shared_ptr<const ui::SpriteSource>> sprites;

    std::string PlayerName;
    std::int64_t BaseHold = 0;
    bool triggerFakeCountDown = false;
    float lastFillAmount = 0;

  private:
    engine::Routine LoadAvatarThread(std::string userKey);
    engine::Routine _applyCardEffect();
    void stopAvatar();
    // keepPrediction: the real timer that follows continues a predicted fill.
    void stopTimer(bool keepPrediction);
    void setBlur(bool isBlur);

    std::string _AvatarKey;
    std::string _playerKey;
    bool _isDirty = false;
    ui::SpritePtr defaultCardEffect;
    void rememberTemplateAvatar();
    // The template's picture, shown while a new holder's avatar loads.
    ui::SpritePtr defaultAvatar_;
    bool defaultAvatarTaken_ = false;
    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweens_;
    engine::NotCopied<tween::TweenHandle> _fillTweener;
    engine::NotCopied<tween::TweenHandle> _colorTweener;
    engine::NotCopied<engine::RoutineHandle> avatarThread_;
    engine::NotCopied<engine::RoutineHandle> corLoadAvatar;
};

}  // namespace quorva::games::tienlen
