#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/crosscontext/MainStates.h"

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

// One step of a play after the lobby. Screens are found by name in any live
// context's screen registry; elements by their path below the screen.
struct PlayStep {
    enum class Act {
        Click,       // click screen/element once it can be reached
        Type,        // click the field screen/element and type text
        Await,       // wait until the screen is up
        AwaitGone,   // wait until the screen has gone
        AwaitEvent,  // wait until any context dispatches the event `screen` names
        Open,        // add the screen by name on the main context, for a screen no
                     // built control opens yet
        Snapshot,    // once the screen has settled, a picture named after `screen`
                     // beside the play's screenshot
        Press,       // pointer down on screen/element, held
        Hover,       // move the pointer (held or not) over screen/element
        Release,     // pointer up over screen/element
        ScrollEnd,   // scroll the list (or scroll area) at screen/element to its end, as a
                     // fling would
        Hold,        // wait `text` seconds
        AwaitDrawn,  // wait until the video image at screen/element has shown changing
                     // frames for `text` seconds
    };
    Act act = Act::Click;
    std::string_view screen;
    std::string_view element;
    std::string_view text;
};

// Short forms for the rows of the play table.
constexpr PlayStep Click(std::string_view screen, std::string_view element) {
    return {PlayStep::Act::Click, screen, element, {}};
}
constexpr PlayStep Type(std::string_view screen, std::string_view element, std::string_view text) {
    return {PlayStep::Act::Type, screen, element, text};
}
constexpr PlayStep Await(std::string_view screen) {
    return {PlayStep::Act::Await, screen, {}, {}};
}
constexpr PlayStep AwaitGone(std::string_view screen) {
    return {PlayStep::Act::AwaitGone, screen, {}, {}};
}
constexpr PlayStep AwaitEvent(std::string_view event) {
    return {PlayStep::Act::AwaitEvent, event, {}, {}};
}
constexpr PlayStep Press(std::string_view screen, std::string_view element) {
    return {PlayStep::Act::Press, screen, element, {}};
}
constexpr PlayStep Hover(std::string_view screen, std::string_view element) {
    return {PlayStep::Act::Hover, screen, element, {}};
}
constexpr PlayStep Release(std::string_view screen, std::string_view element) {
    return {PlayStep::Act::Release, screen, element, {}};
}
constexpr PlayStep ScrollEnd(std::string_view screen, std::string_view element) {
    return {PlayStep::Act::ScrollEnd, screen, element, {}};
}
constexpr PlayStep Open(std::string_view screen) {
    return {PlayStep::Act::Open, screen, {}, {}};
}
constexpr PlayStep Hold(std::string_view seconds) {
    return {PlayStep::Act::Hold, {}, {}, seconds};
}
constexpr PlayStep AwaitDrawn(std::string_view screen, std::string_view element,
                              std::string_view seconds) {
    return {PlayStep::Act::AwaitDrawn, screen, element, seconds};
}
// An empty label writes the play's own screenshot (FILE.png), which the end
// then keeps.
constexpr PlayStep Snapshot(std::string_view label) {
    return {PlayStep::Act::Snapshot, label, {}, {}};
}

// A named play: the road to the lobby (or to `start` on the way), then its
// steps in order; the screenshot is taken once the last step is done and the
// screen has settled.
struct Play {
    std::string_view name;
    std::string_view summary;  // one line for --help
    std::vector<PlayStep> steps;
    common::MainStates start = common::MainStates::ready;  // where the steps begin
};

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
    // Every play by name; the first is the default.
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
