#pragma once

#include <memory>

#include "common/context/MediatedView.h"
#include "economy/bonus/IBonusStateMachine.h"
#include "economy/bonus/ITimerBonusModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventKey.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::economy {

// The lobby's way into the wheel: "Free Spin!" blinking red now and then when
// the free spin is ready, the time left as hh:mm with a shrinking overlay
// while it counts down, nothing otherwise. A click opens the wheel in any state.
class BonusButtonView : public common::CloneableView<BonusButtonView> {
  public:
    static constexpr ioc::Key<> CLICK_EVENT{"CLICK_EVENT"};
    static constexpr const char* FREE_SPIN = "Free Spin!";
    static constexpr int BLINKS = 5;
    static constexpr float REST_SECONDS = 30.0f;

    void Init();
    void UpdateView();
    void OnClickButton() { viewDispatcher().dispatch(CLICK_EVENT); }

    engine::Ref<ui::Button> ClickButton;
    engine::Ref<ui::Text> TimmerText;
    engine::Ref<ui::Image> BlurCountDown;

    engine::NotCopied<std::shared_ptr<IBonusStateMachine>> BSM;
    engine::NotCopied<std::shared_ptr<ITimerBonusModel>> timerModel;

  private:
    engine::Routine PingColor();
    tween::Tweener& tweener();

    engine::NotCopied<engine::RoutineHandle> blink_;
    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweener_;
};

}  // namespace quorva::economy
