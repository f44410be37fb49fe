#pragma once

#include <cstdint>

namespace quorva::common {

// A countdown of whole seconds announced on its context's dispatcher.
class ICountDownClockModel {
  public:
    virtual ~ICountDownClockModel() = default;

    virtual std::int32_t StartTime() const = 0;
    virtual void StartTime(std::int32_t seconds) = 0;
    virtual std::int32_t CurrentTime() const = 0;
    virtual void CurrentTime(std::int32_t seconds) = 0;
    virtual void Start(std::int32_t time) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

}  // namespace quorva::common
