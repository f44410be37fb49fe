#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/context/MediatedView.h"
#include "common/room_views/gifts/GiftEffectVO.h"
#include "common/view_objects/AvatarBorderVO.h"
#include "games/texas/views/TableActionList.h"
#include "games/texas/views/objects/Card.h"
#include "games/texas/views/objects/TexasChipPotVO.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace quorva::games::texas {

// One of the nine seats of the phone table: avatar, name and chips, the small
// face-down cards, the hole cards, the action badge, the win banner, the role
// badge and the turn timer (real, or provisional while an action is
// predicted). It holds no game data: it shows what the table gives it and
// reports an avatar tap through PlayerActionView.
class MobileTexasPlayerView : public common::CloneableView<MobileTexasPlayerView> {
  public:
    static constexpr const char* EVENT_CLICK_AVATAR = "EVENT_CLICK_AVATAR";
    static constexpr float kFakeSeconds = 20;
    static constexpr float kFakeRedAfter = 15;
    static constexpr float kRedShare = 0.75F;

    using ActionCallback = TableActionList;

    void onCreate() override;
    void onUpdate() override;

    void ShowAvatar(const std::string& avatarKey, const std::string& genderKey);
    void HideAvatar();
    void ShowInfo(const std::string& name, std::int64_t money);
    void HideInfo();
    void UpdatePlayerMoney(std::int64_t money);
    void BlurAvatar(bool isBlur);
    void PlayerStandUp();
    void ShowMiniCard();
    void HideMiniCard();
    // Face up once; 0 as the first card shows nothing.
    void ShowBigCard(std::int32_t card_1, std::int32_t card_2);
    void ShowBigCard();
    void HideBigCard();
    void DealCard(std::int32_t cardIndex, float time, engine::Vector3 from);
    void ReturnCard(float time, engine::Vector3 to);
    void UpdatePlayerAction(const std::string& action, ui::SpritePtr sprite);
    // Status codes outside the tables change nothing.
    void UpdatePlayerByState(std::int32_t state);
    void UpdateStateWhenOnGame(std::int32_t state);
    void ShowWinInfo(std::int64_t winValue, bool isShowWin);
    void HideWinInfo();
    void StartTimeCountDownThread(float remainTime, float totalTime);
    void RunTimeTurn(float runTime, float totalTime);
    void RunFakeTimeTurn();
    // Stops the timer; a provisional one stopped here leaves nothing to continue.
    void EndTimeTurn();
    void OnClickAvatar();

    // Whether a timer's fill tween runs.
    bool IsCounting() const { return _fillTweener.active(); }

    std::int32_t PosOnClient = 0;
    std::string AvatarKey;
    engine::Ref<engine::GameObject> AvatarHolder;
    engine::Ref<ui::Image> AvatarImage;
    engine::Ref<common::AvatarBorderVO> AvatarBorder;
    engine::Ref<engine::GameObject> BlurObj;
    engine::Ref<engine::GameObject> PlayerInfoObj;
    engine::Ref<ui::Text> TxtName;
    engine::Ref<ui::Text> TxtMoney;
    std::string PlayerName;
    engine::Ref<ui::Image> ImgPlayerAction;
    engine::Ref<ui::Text> TxtPlayerAction;
    engine::Ref<common::GiftEffectVO> GiftEffecObj;
    engine::Ref<engine::GameObject> WinObj;
    engine::Ref<engine::GameObject> WinValueObj;
    engine::Ref<ui::Text> TxtWinValue;
    std::vector<engine::Ref<engine::GameObject>> MiniCard;
    std::vector<engine::Ref<Card>> BigCard;
    engine::Ref<ui::Button> BtnAvatar;
    engine::Ref<ui::Button> BtnSmallCard;
    engine::Ref<ui::Button> BtnBigCard;
    engine::Ref<engine::GameObject> SitObject;
    engine::Ref<ui::Image> TimeCountdown;
    engine::Ref<ui::Image> RoleImage;
    // Declared for the layouts; the seat does not use it.
    engine::Ref<TexasChipPotVO> PlayerChipPot;
    ui::SpritePtr ActionBlue;
    ui::SpritePtr ActionGreen;
    ui::SpritePtr ActionYellow;
    ui::SpritePtr ActionOrange;
    // The seat's outlet; holds a do-nothing handler until the table adds its own.
    engine::NotCopied<ActionCallback> PlayerActionView{ActionCallback::holdingNothing()};

    float lastFillAmount = 0;
    bool triggerFakeCountDown = false;

  private:
    void stopTimer();
    void showBadge(const std::string& text, ui::SpritePtr MobileTexasPlayerView::*sprite);
    void blurBigCards();

    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweens_;
    engine::NotCopied<tween::TweenHandle> _fillTweener;
    engine::NotCopied<tween::TweenHandle> _colorTweener;
    engine::NotCopied<engine::RoutineHandle> avatarLoad_;
};

}  // namespace quorva::games::texas
