#pragma once

#include <string_view>

#include "platform/json/DateTime.h"

namespace quorva::economy {

// The free spin's countdown, stepped once a minute on the module's component.
// Its events carry the seconds left (0.0 for the stop).
class ITimerBonusModel {
  public:
    static constexpr std::string_view UPDATE = "timer_bonus_update";
    static constexpr std::string_view START = "timer_bonus_start";
    static constexpr std::string_view STOP = "timer_bonus_stop";

    virtual ~ITimerBonusModel() = default;

    virtual const json::DateTime& LastBonusAt() const = 0;
    virtual void LastBonusAt(const json::DateTime& at) = 0;
    virtual double NextFreeSpinTimeInSec() const = 0;
    virtual void NextFreeSpinTimeInSec(double seconds) = 0;
    virtual double CurrentTime() const = 0;
    virtual void CurrentTime(double seconds) = 0;
    // The seconds left from LastBonusAt and the interval; a countdown still
    // running ends first.
    virtual void Init() = 0;
    // Starts the countdown, or goes straight to the stop when none is left.
    virtual void Start() = 0;
    // Ends a running countdown without an event.
    virtual void QuickStop() = 0;
};

}  // namespace quorva::economy
