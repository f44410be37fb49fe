/*
 * Hooks the room's buttons up to handlers that dispatch view events, and writes the credit and the
 * prize to their widgets. Init wires the clicks on its first run only, then primes the click guard
 * and applies the current state. StateChange stores that state, and OnGiftClick reads it to decide
 * whether a gift may go out. A widget that is absent is skipped.
 */
#include "videochat/views/room/VideoChatView.h"

#include <array>

#include "common/format/MoneyHelper.h"
#include "platform/engine/Scene.h"

namespace quorva::videochat {

void VideoChatView::Init() {
    if (!wired_) {
        wired_ = true;
        if (auto* b = RaisehandButton.get()) {
            b->onClick.add([this] { OnRaiseHandClick(); });
        }
        if (auto* b = SettingButton.get()) {
            b->onClick.add([this] { OnSettingClick(); });
        }
        if (auto* b = CloseButton.get()) {
            b->onClick.add([this] { OnCloseClick(); });
        }
        if (auto* b = BuyinButton.get()) {
            b->onClick.add([this] { OnBuyinClick(); });
        }
        const std::array<ui::Button*, 4> gifts{GiftButton1.get(), GiftButton2.get(),
                                               GiftButton3.get(), GiftButton4.get()};
        for (int i = 0; i < 4; ++i) {
            if (auto* b = gifts[static_cast<std::size_t>(i)]) {
                // The number is captured by value, as i is gone by the time of a click; i = 0
                // gives button 1.
                b->onClick.add([this, number = i + 1] { OnGiftClick(number); });
            }
        }
    }
    // Ten seconds back is past the 3-second guard, so the first guarded click after Init passes at
    // once.
    LastClickTime = now() - 10;
    StateChange(CurrentState);
}

void VideoChatView::StateChange(VideoChatStates state) {
    CurrentState = state;
}

void VideoChatView::UpdateCredit(std::int64_t credit) {
    if (auto* t = UserCreditText.get()) {
        t->setText(common::MoneyHelper::ConvertMoneyWithComma(credit));
    }
}

void VideoChatView::UpdateWebcamItem(const protocol::videochat::WebcamItem& item) {
    if (auto* pot = GoldPotText.get()) {
        pot->RunCountTo(item.Prize, "");
    }
}

void VideoChatView::ShowGiftForSinger(const GiftItem&) {}

double VideoChatView::now() const {
    const engine::Scene* s = scene();
    return s != nullptr ? s->clock().realtimeSinceStartup() : 0.0;
}

bool VideoChatView::guardPasses() {
    const double t = now();
    // Exactly 3 seconds is still too soon: after a click at 100, one at 103 is refused and one at
    // 103.5 passes. A refused click leaves LastClickTime alone, so repeated clicking does not
    // lengthen the wait.
    if (LastClickTime && t - *LastClickTime <= CLICK_GUARD_SECONDS) {
        viewDispatcher().dispatch(ClickSendNotiEvent, std::string(SLOW_DOWN));
        return false;
    }
    LastClickTime = t;
    return true;
}

void VideoChatView::OnRaiseHandClick() {
    if (guardPasses()) {
        viewDispatcher().dispatch(RAISE_DROP_HAND_EVENT);
    }
}

void VideoChatView::OnSettingClick() {
    viewDispatcher().dispatch(SETTING_EVENT);
}

void VideoChatView::OnBuyinClick() {
    viewDispatcher().dispatch(BUYIN_EVENT);
}

void VideoChatView::OnGiftClick(int value) {
    // Tested before the guard, so a gift refused for the state does not start a new waiting time.
    if (CurrentState != VideoChatStates::webcam_start_success) {
        viewDispatcher().dispatch(ClickSendNotiEvent, std::string(NOT_AVAILABLE));
        return;
    }
    if (value < 1 || value > 4 || !guardPasses()) {
        return;
    }
    GiftItem item;
    // Buttons 1 to 4 become gift codes 0 to 3.
    item.GiftType = static_cast<protocol::VideoChatGiftCode>(value - 1);
    viewDispatcher().dispatch(GIFT_EVENT, item);
}

void VideoChatView::OnCloseClick() {
    viewDispatcher().dispatch(CLOSE_EVENT);
}

}  // namespace quorva::videochat
