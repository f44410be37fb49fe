#pragma once

#include <functional>
#include <memory>

#include "common/context/MediatedView.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventKey.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "social/friends/models/IFriendNotificationModel.h"

namespace quorva::social {

// The friends button: a press opens the window; while the window is closed
// it blinks red and white for news, one blink routine at most, which ends on
// a press, on a cancel, on the next news (which restarts it) or by itself at
// the start of a cycle once the window is shown. It is hidden while a room
// is open.
class MobileFriendButtonView : public common::CloneableView<MobileFriendButtonView> {
  public:
    static constexpr ioc::Key<> CLICK_EVENT{"CLICK_EVENT"};
    static constexpr double kBlinkStep = 1.0;

    void Init();
    void OnClick();
    void StartBlink();
    void StopBlink();
    bool Blinking() const { return blink_.running(); }

    void onCreate() override { tweener_ = std::make_shared<tween::Tweener>(); }
    void onUpdate() override;

    engine::Ref<ui::Button> ClickButton;
    engine::Ref<ui::Image> ImgButton;
    engine::NotCopied<std::shared_ptr<IFriendNotificationModel>> friendNotiModel;
    // True while a room is open: the button sits over the lobby's top bar only.
    engine::NotCopied<std::function<bool()>> inRoom;

  private:
    engine::Routine BlinkRoutine();
    bool windowShown() const;

    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweener_;
    engine::NotCopied<engine::RoutineHandle> blink_;
    bool started_ = false;
};

}  // namespace quorva::social
