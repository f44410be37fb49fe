#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/behaviours/ScoreManager.h"
#include "common/context/MediatedView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "protocol/videochat/VideoChatItems.h"
#include "videochat/statemachine/VideoChatStates.h"

namespace quorva::videochat {

// The room screen's button row, the player's room credit and the singer's
// prize pot. Raises view events only; raise hand and gifts share one click
// guard on the scene's monotonic clock.
class VideoChatView : public common::CloneableView<VideoChatView> {
  public:
    using GiftItem = protocol::videochat::VideoChatGiftItem;

    static constexpr ioc::Key<> RAISE_DROP_HAND_EVENT{"RAISE_DROP_HAND_EVENT"};
    static constexpr ioc::Key<> SETTING_EVENT{"SETTING_EVENT"};
    static constexpr ioc::Key<> BUYIN_EVENT{"BUYIN_EVENT"};
    static constexpr ioc::Key<GiftItem> GIFT_EVENT{"GIFT_EVENT"};
    static constexpr ioc::Key<> CLOSE_EVENT{"CLOSE_EVENT"};
    static constexpr ioc::Key<std::string> ClickSendNotiEvent{"click_send_noti"};

    static constexpr std::string_view SLOW_DOWN = "Please Slow Down!!";
    static constexpr std::string_view NOT_AVAILABLE = "Not Available Now!!";
    // A guarded click passes only when more than this many seconds have
    // passed since the last accepted one.
    static constexpr double CLICK_GUARD_SECONDS = 3;

    void Init();
    void StateChange(VideoChatStates state);
    void UpdateCredit(std::int64_t credit);
    void UpdateWebcamItem(const protocol::videochat::WebcamItem& item);
    void ShowGiftForSinger(const GiftItem& item);

    void OnRaiseHandClick();
    void OnSettingClick();
    void OnBuyinClick();
    // `value`: the button number, 1 to 4.
    void OnGiftClick(int value);
    void OnCloseClick();

    engine::Ref<ui::Button> RaisehandButton;
    engine::Ref<ui::Button> SettingButton;
    engine::Ref<ui::Button> BuyinButton;
    engine::Ref<ui::Button> GiftButton1;
    engine::Ref<ui::Button> GiftButton2;
    engine::Ref<ui::Button> GiftButton3;
    engine::Ref<ui::Button> GiftButton4;
    engine::Ref<ui::Button> CloseButton;
    engine::Ref<ui::Text> UserCreditText;
    engine::Ref<common::ScoreManager> GoldPotText;
    VideoChatStates CurrentState = VideoChatStates::initialize;

    // The time of the last accepted guarded click, in the clock's seconds.
    std::optional<double> LastClickTime;

  private:
    bool guardPasses();
    double now() const;

    bool wired_ = false;
};

}  // namespace quorva::videochat
