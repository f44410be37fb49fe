/*
 * Counts seconds down in a coroutine on the context's component and reports through the
 * dispatcher. Start announces the seconds left and launches tick, which lowers the count until it
 * reaches zero, while Stop resets the count and ends the routine. inject must come before Start,
 * which uses the dispatcher and contextView unchecked.
 */
#include "common/models/BaseClockModel.h"

#include "common/context/IModuleContextView.h"
#include "platform/log/Log.h"

namespace quorva::common {

BaseClockModel::BaseClockModel(std::string update, std::string start, std::string stop,
                               std::string error)
    : update_(std::move(update)),
      start_(std::move(start)),
      stop_(std::move(stop)),
      error_(std::move(error)) {
    log::info("BaseClockModel:: constructure ");
}

BaseClockModel::~BaseClockModel() {
    tick_.stop();
}

void BaseClockModel::Start(std::int32_t time) {
    log::info("BaseClockModel:: start time 1 " + std::to_string(time));
    _startTime = time;
    Start();
}

void BaseClockModel::Start() {
    // While the clock runs, Start(time) therefore changes only _startTime, not the countdown under
    // way.
    if (_startTime < 1 || IsRunning) {
        return;
    }
    log::info("BaseClockModel:: start " + std::to_string(_startTime));
    IsRunning = true;
    // A count already set through CurrentTime is kept: with 5 there and a start time of 30, the
    // clock starts at 5.
    if (_currentTime < 1) {
        _currentTime = _startTime;
    }
    if (!_root) {
        log::info("BaseClockModel:: start ::null::" + std::to_string(_startTime));
        _root = engine::Ref<engine::Component>(
            dynamic_cast<engine::Component*>(contextView->owner.get()));
    }
    dispatcher->dispatch(start_, _currentTime);
    if (auto* root = _root.get()) {
        tick_ = root->startRoutine(tick());
    } else {
        log::warning("BaseClockModel:: no context component to tick on");
    }
}

void BaseClockModel::Stop() {
    if (!IsRunning) {
        return;
    }
    log::info("BaseClockModel:: stop " + std::to_string(_currentTime));
    _currentTime = 0;
    IsRunning = false;
    dispatcher->dispatch(update_, std::int32_t{0});
    dispatcher->dispatch(stop_, std::int32_t{0});
    tick_.stop();
}

engine::Routine BaseClockModel::tick() {
    while (_currentTime >= 1) {
        // Lowered before the wait, so from 3 the updates carry 2, 1 and 0.
        --_currentTime;
        co_await engine::waitRealSeconds(1.0f);
        if (_currentTime < 1) {
            // Cleared before the last update, so its listeners already see a stopped clock.
            IsRunning = false;
        }
        dispatcher->dispatch(update_, _currentTime);
    }
}

}  // namespace quorva::common
