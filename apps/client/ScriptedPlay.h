#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/crosscontext/MainStates.h"

namespace quorva::common {
class IPrefabModel;
}
namespace quorva::engine {
class GameObject;
class Scene;
}  // namespace quorva::engine
namespace quorva::ui {
class EventSystem;
}

namespace quorva::client {

// Plays the road to the lobby as a player would: in each state of the road
// it clicks one element of that state's screen, found by its path.
class ScriptedPlay {
  public:
    struct Step {
        common::MainStates state;
        std::string_view screen;   // the screen's name in the main context
        std::string_view element;  // path below the screen
    };

    // Accept the terms, then log in as a guest.
    static const std::vector<Step>& Road();

    ScriptedPlay(engine::Scene& scene, ui::EventSystem& events,
                 const common::IPrefabModel& screens);

    // Called once per frame with the current state. Clicks the state's
    // element once per entry into the state, as soon as it can be reached.
    void act(common::MainStates state);
    // The element the play waits to click; empty when it waits for nothing.
    const std::string& pending() const { return pending_; }

  private:
    engine::Scene& scene_;
    ui::EventSystem& events_;
    const common::IPrefabModel& screens_;
    common::MainStates state_ = common::MainStates::initialize;
    bool done_ = false;
    std::string pending_;
};

// The path of an object from its scene root, names joined by '/'.
std::string PathOf(const engine::GameObject& object);

}  // namespace quorva::client
