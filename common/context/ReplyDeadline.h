#pragma once

#include <functional>
#include <string_view>

#include "common/context/ContextViewObject.h"
#include "platform/engine/Routine.h"

namespace quorva::common {

// The answer deadline of a request that leaves the player waiting: started
// when the wait begins, stopped when it ends, it runs `expired` once on the
// context's component when the answer has not come within SECONDS. Without a
// component (a context that has none, or one already gone) it never runs.
class ReplyDeadline {
  public:
    static constexpr float SECONDS = 20.0f;
    static constexpr std::string_view NO_ANSWER = "No answer from server.";

    ReplyDeadline() = default;
    ~ReplyDeadline() { stop(); }
    ReplyDeadline(const ReplyDeadline&) = delete;
    ReplyDeadline& operator=(const ReplyDeadline&) = delete;

    // Starts (or starts anew) the wait.
    void start(const ContextViewObject* host, std::function<void()> expired,
               float seconds = SECONDS);
    void stop() { routine_.stop(); }
    bool running() const { return routine_.running(); }

  private:
    engine::RoutineHandle routine_;
};

}  // namespace quorva::common
