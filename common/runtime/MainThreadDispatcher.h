#pragma once

#include <deque>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace quorva::common {

// Work handed to the main thread's next frame. One live dispatcher per scene;
// later ones remove their own object. Each frame the queue is swapped out
// under its lock before its actions run outside it, so an action may enqueue
// more (they run next frame) and any thread may enqueue.
class MainThreadDispatcher : public engine::Component {
  public:
    using Action = std::function<void()>;

    // The live dispatcher; none (with an error logged) when the scene lacks one.
    static MainThreadDispatcher* Instance();
    static bool Exists() { return _instance != nullptr; }

    // Starts `routine` as a routine of the live dispatcher at the next frame.
    static void Enqueue(engine::Routine routine);
    static void Enqueue(Action action);

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

  private:
    static std::deque<Action>& queue();
    static MainThreadDispatcher* _instance;
};

}  // namespace quorva::common
