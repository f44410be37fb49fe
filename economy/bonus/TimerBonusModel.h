#pragma once

#include <memory>

#include "common/context/ContextViewObject.h"
#include "economy/bonus/IBonusStateMachine.h"
#include "economy/bonus/ITimerBonusModel.h"
#include "platform/engine/IClock.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::economy {

// The countdown subtracts a minute before each wait, so each update already
// holds the next minute's value and the free spin is ready 60 × ⌈left / 60⌉
// seconds after Start. Time since LastBonusAt below 0 (a clock behind the
// server's) counts as 0, so the countdown never exceeds one interval.
class TimerBonusModel : public ITimerBonusModel {
  public:
    static constexpr double STEP_SECONDS = 60.0;

    TimerBonusModel() = default;
    ~TimerBonusModel() override { routine_.stop(); }
    TimerBonusModel(const TimerBonusModel&) = delete;
    TimerBonusModel& operator=(const TimerBonusModel&) = delete;

    void inject(ioc::Injector& injector);

    const json::DateTime& LastBonusAt() const override { return lastBonusAt_; }
    void LastBonusAt(const json::DateTime& at) override { lastBonusAt_ = at; }
    double NextFreeSpinTimeInSec() const override { return interval_; }
    void NextFreeSpinTimeInSec(double seconds) override { interval_ = seconds; }
    double CurrentTime() const override { return currentTime_; }
    void CurrentTime(double seconds) override { currentTime_ = seconds; }
    void Init() override;
    void Start() override;
    void QuickStop() override;
    void Stop();
    bool Running() const { return running_; }

    std::shared_ptr<ioc::EventDispatcher> dispatcher;
    std::shared_ptr<common::ContextViewObject> contextView;
    std::shared_ptr<IBonusStateMachine> BSM;
    std::shared_ptr<engine::IClock> clock;

  private:
    engine::Routine SendNotification();

    json::DateTime lastBonusAt_;
    double interval_ = 300.0;
    double currentTime_ = 0;
    bool running_ = false;
    engine::RoutineHandle routine_;
};

}  // namespace quorva::economy
