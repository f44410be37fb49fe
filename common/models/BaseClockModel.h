#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/context/ContextViewObject.h"
#include "common/models/ICountDownClockModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::common {

// A countdown under four event names of its own, so that one context can
// hold several clocks. Start dispatches START with the seconds left; each
// real-time second then dispatches UPDATE with the seconds left (0 at the
// natural end, which has no STOP); Stop dispatches UPDATE 0 then STOP 0. The
// ticks run on the context's owning component and end with it. Every event
// carries the seconds as a 32-bit integer. The clock leaves the engine's
// time scale alone.
class BaseClockModel : public ICountDownClockModel {
  public:
    BaseClockModel(std::string update, std::string start, std::string stop, std::string error);
    ~BaseClockModel() override;

    void inject(ioc::Injector& injector) {
        dispatcher = injector.get<ioc::EventDispatcher>();
        contextView = injector.get<ContextViewObject>();
    }

    const std::string& UPDATE() const { return update_; }
    const std::string& START() const { return start_; }
    const std::string& STOP() const { return stop_; }
    const std::string& ERROR() const { return error_; }

    std::int32_t StartTime() const override { return _startTime; }
    void StartTime(std::int32_t seconds) override { _startTime = seconds; }
    std::int32_t CurrentTime() const override { return _currentTime; }
    void CurrentTime(std::int32_t seconds) override { _currentTime = seconds; }
    void Start(std::int32_t time) override;
    void Start() override;
    void Stop() override;

    bool IsRunning = false;
    std::shared_ptr<ioc::EventDispatcher> dispatcher;
    std::shared_ptr<ContextViewObject> contextView;

  private:
    engine::Routine tick();

    std::string update_;
    std::string start_;
    std::string stop_;
    std::string error_;
    engine::Ref<engine::Component> _root;
    std::int32_t _startTime = 0;
    std::int32_t _currentTime = 0;
    engine::RoutineHandle tick_;
};

// The room clock, bound in every room under the name "game_clock".
class GameClockModel : public BaseClockModel {
  public:
    static constexpr std::string_view NAME = "game_clock";

    GameClockModel() : BaseClockModel("clock_update", "clock_start", "clock_stop", "clock_error") {}
};

}  // namespace quorva::common
