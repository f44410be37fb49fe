#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/context/MediatedView.h"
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

namespace quorva::games::texas {

// One seat of the desktop table (and, with the modern look, of the modern
// table): avatar, name-or-action label, money, mini and big cards, role badge
// and the turn ring. It reads no model and sends nothing; a click on the avatar
// leaves through PlayerActionView.
class DefaultTexasHoldemPlayerView : public common::CloneableView<DefaultTexasHoldemPlayerView> {
  public:
    // The two places where the seats of the layouts differ.
    enum class Look { Desktop, Modern };

    static constexpr const char* EVENT_CLICK_AVATAR = "EVENT_CLICK_AVATAR";

    DefaultTexasHoldemPlayerView() = default;
    explicit DefaultTexasHoldemPlayerView(Look look) : look_(look) {}

    void onCreate() override;
    void onUpdate() override;

    void ShowAvatar(const std::string& avatarKey);
    void ShowInfo(const std::string& name, std::int64_t money);
    void HideInfo();
    void UpdatePlayerMoney(std::int64_t money);
    void PlayerStandUp();
    void RunTimeTurn(std::int64_t runTime);
    void EndTimeTurn(std::int32_t pos);
    void UpdateNameByState(std::int32_t state);
    void UpdateStateWhenOnGame(std::int32_t state);
    void BlurAvatar(bool isBlur);
    void ShowMiniCard();
    void HideMiniCard();
    void ShowBigCard(std::int32_t card_1, std::int32_t card_2);
    void ShowBigCard();
    void HideBigCard();
    void DealCard(std::int32_t cardIndex, float time, engine::Vector3 from);
    void ReturnCard(float time, engine::Vector3 to);
    void OnClickAvatar();

    Look look() const { return look_; }
    bool IsCounting() const { return countdown_.running(); }

    std::string UserKey;
    std::int32_t PosOnClient = 0;
    std::int32_t PosOnServer = 0;
    std::string AvatarKey;
    engine::Ref<engine::GameObject> AvatarHolder;
    engine::Ref<ui::Image> AvatarImage;
    engine::Ref<engine::GameObject> PlayerInfoObj;
    engine::Ref<ui::Text> TxtName;
    engine::Ref<ui::Text> TxtMoney;
    std::string PlayerName;
    std::vector<engine::Ref<engine::GameObject>> MiniCard;
    std::vector<engine::Ref<Card>> BigCard;
    // Declared for the template; no operation uses it.
    engine::Ref<TexasChipPotVO> PlayerChipPot;
    engine::Ref<ui::Button> BtnAvatar;
    engine::Ref<ui::Image> TimeCountdown;
    engine::Ref<ui::Image> RoleImage;
    bool HasPlayer = false;
    bool IsMe = false;
    engine::NotCopied<TableActionList> PlayerActionView{TableActionList::holdingNothing()};

  private:
    engine::Routine StartTimeCountDownThread(std::int64_t runTime);
    void setLabel(const std::string& text);

    Look look_ = Look::Desktop;
    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweens_;
    engine::NotCopied<engine::RoutineHandle> countdown_;
};

}  // namespace quorva::games::texas
