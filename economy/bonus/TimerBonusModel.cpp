/*
 * Counts down to the next free spin and tells the bonus machine when the wait starts and ends.
 * Init turns the last bonus time and the interval into seconds left, Start announces them and
 * launches the SendNotification coroutine, and Stop ends the wait with state_bonus_ready. Both
 * inputs must be set before Init, and Init must run before Start, which takes currentTime_ as it
 * finds it.
 */
#include "economy/bonus/TimerBonusModel.h"

#include <algorithm>
#include <chrono>

#include "common/context/IModuleContextView.h"
#include "platform/engine/Component.h"
#include "platform/log/Log.h"

namespace quorva::economy {

void TimerBonusModel::inject(ioc::Injector& injector) {
    dispatcher = injector.get<ioc::EventDispatcher>();
    contextView = injector.tryGet<common::ContextViewObject>();
    BSM = injector.get<IBonusStateMachine>();
    clock = injector.tryGet<engine::IClock>();
}

void TimerBonusModel::Init() {
    // A countdown still running counts from an older LastBonusAt.
    QuickStop();
    const auto now = clock ? clock->utcNow() : std::chrono::system_clock::now();
    const auto since = std::chrono::duration<double>(
        now -
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(lastBonusAt_.utc()));
    const double elapsed = std::max(0.0, since.count());
    // With an interval of 300, 120 seconds elapsed leave 180, while 400 elapsed leave 0 and make
    // Start go straight to Stop.
    currentTime_ = elapsed < interval_ ? std::max(0.0, interval_ - elapsed) : 0.0;
    log::info("TimerBonusModel:: Init CurrentTime " + std::to_string(currentTime_));
}

void TimerBonusModel::Start() {
    if (currentTime_ <= 0 || running_) {
        Stop();
        return;
    }
    auto* host = contextView ? dynamic_cast<engine::Component*>(contextView->owner.get()) : nullptr;
    running_ = true;
    if (dispatcher) {
        dispatcher->dispatch(START, currentTime_);
        dispatcher->dispatch(UPDATE, currentTime_);
    }
    // If the machine is already in bonus_waiting, it has no row for this trigger and drops it, so
    // the state is not entered twice.
    BSM->StateFire(BonusTrigger::state_bonus_waiting);
    if (host != nullptr) {
        routine_ = host->startRoutine(SendNotification());
    }
}

engine::Routine TimerBonusModel::SendNotification() {
    // With 120 left, Start sends 120, the loop sends 60 after one minute and 0 after two, and then
    // Stop follows.
    while (currentTime_ > 0) {
        currentTime_ -= STEP_SECONDS;
        co_await engine::waitSeconds(static_cast<float>(STEP_SECONDS));
        if (dispatcher) {
            dispatcher->dispatch(UPDATE, currentTime_);
        }
    }
    Stop();
}

void TimerBonusModel::Stop() {
    currentTime_ = 0;
    running_ = false;
    if (dispatcher) {
        dispatcher->dispatch(STOP, 0.0);
    }
    BSM->StateFire(BonusTrigger::state_bonus_ready);
}

// Without a running routine this returns early and keeps currentTime_. The machine is not told
// either way.
void TimerBonusModel::QuickStop() {
    if (!routine_.running()) {
        return;
    }
    routine_.stop();
    currentTime_ = 0;
    running_ = false;
}

}  // namespace quorva::economy
