#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/crosscontext/MainStates.h"
#include "common/plays/Play.h"

namespace quorva::common {
class IContextModel;
}
namespace quorva::engine {
class GameObject;
class Scene;
}  // namespace quorva::engine
namespace quorva::ioc {
class EventDispatcher;
}
namespace quorva::ui {
class EventSystem;
}

namespace quorva::client {

using common::play::Play;
using common::play::PlayStep;

// Plays the road to the lobby as a player would (in each state of the road it
// clicks one element of that state's screen), then the play's own steps.
class ScriptedPlay {
  public:
    using Clock = std::chrono::steady_clock;

    struct RoadStep {
        common::MainStates state;
        std::string_view screen;   // the screen's name in the main context
        std::string_view element;  // path below the screen
    };

    // Accept the terms, then log in as a guest.
    static const std::vector<RoadStep>& Road();
    // Every subsystem's plays, in the order their installs added them (the
    // main module's road to the lobby first).
    static const std::vector<Play>& Plays();
    // None for an unknown name.
    static const Play* Find(std::string_view name);
    // The names, comma-separated, for an error line.
    static std::string Names();
    // One line per play, for --help.
    static std::string Help();

    ScriptedPlay(engine::Scene& scene, ui::EventSystem& events,
                 std::shared_ptr<common::IContextModel> contexts, const Play& play);
    ~ScriptedPlay();
    ScriptedPlay(const ScriptedPlay&) = delete;
    ScriptedPlay& operator=(const ScriptedPlay&) = delete;

    const Play& play() const { return play_; }
    // Writes the picture of a Snapshot step; without it the step only waits.
    void setSnapshot(std::function<void(std::string_view label)> take) {
        snapshot_ = std::move(take);
    }
    // Called once per frame before the lobby is reached, with the current
    // state. Clicks the state's element once per entry into the state, as soon
    // as it can be reached.
    void act(common::MainStates state);
    // Called once per frame after the lobby: does what the next steps can.
    void advance();
    bool done() const { return next_ >= play_.steps.size(); }
    // When the last step was done (or the steps began).
    Clock::time_point progressed() const { return progressed_; }
    // What the play waits for; empty when it waits for nothing.
    const std::string& pending() const { return pending_; }

  private:
    struct Seen;
    engine::GameObject* screen(std::string_view name) const;
    void hookEvents();
    bool tryStep(const PlayStep& step);

    engine::Scene& scene_;
    ui::EventSystem& events_;
    std::shared_ptr<common::IContextModel> contexts_;
    const Play& play_;
    common::MainStates state_ = common::MainStates::initialize;
    bool roadDone_ = false;
    bool started_ = false;
    std::size_t next_ = 0;
    Clock::time_point progressed_ = Clock::now();
    std::string pending_;
    // Awaited events dispatched since the last step, in order.
    std::shared_ptr<Seen> seen_;
    std::map<std::string, ioc::EventDispatcher*> hooked_;
    std::function<void(std::string_view)> snapshot_;
};

// The path of an object from its scene root, names joined by '/'.
std::string PathOf(const engine::GameObject& object);

}  // namespace quorva::client
