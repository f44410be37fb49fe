/*
 * Drives the client's interface by script, one frame at a time. act clicks the one element of the
 * current road state until the click takes; advance runs the play's steps in order, stops at the
 * first that cannot be done yet and tries it again at the next call. Both go through tryStep,
 * which for most acts finds the screen through the contexts, builds a path below it and hands that
 * to a UiDriver. Listeners on the contexts' dispatchers fill a shared list of awaited events,
 * which tryStep searches and clears.
 */
#include "apps/client/ScriptedPlay.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "apps/client/ClientBindings.h"
#include "common/context/EventNames.h"
#include "common/context/IContextModel.h"
#include "common/context/ModuleContext.h"
#include "common/screens/IPrefabModel.h"
#include "main/models/MainViewModel.h"
#include "platform/engine/GameObject.h"
#include "platform/render/FrameTexture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/UiDriver.h"

namespace quorva::client {

const std::vector<Play>& ScriptedPlay::Plays() {
    return ClientPlays();
}

using common::MainStates;

const std::vector<ScriptedPlay::RoadStep>& ScriptedPlay::Road() {
    using F = main::MainViewModel;
    static const std::vector<RoadStep> road{
        {common::MainStates::connect, F::ConnectPrefab, "ConnectButton"},
        {common::MainStates::login, F::LoginPrefab, "Form/GuestLoginButton"},
    };
    return road;
}

const Play* ScriptedPlay::Find(std::string_view name) {
    const auto& plays = Plays();
    const auto it =
        std::find_if(plays.begin(), plays.end(), [&](const Play& p) { return p.name == name; });
    // Points into the list Plays returns, so it is good only while that list's elements stay in
    // place.
    return it == plays.end() ? nullptr : &*it;
}

std::string ScriptedPlay::Names() {
    std::string names;
    for (const auto& play : Plays()) {
        names += (names.empty() ? "" : ", ") + std::string(play.name);
    }
    return names;
}

std::string ScriptedPlay::Help() {
    std::string help = "plays (--play NAME):\n";
    for (const auto& play : Plays()) {
        std::string name(play.name);
        // Pads to 24 columns, but leaves at least one space: a name of 10 letters gets 14 spaces,
        // one of 30 gets a single one.
        name.resize(std::max<std::size_t>(name.size() + 1, 24), ' ');
        help += "  " + name + std::string(play.summary) + "\n";
    }
    return help;
}

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const auto* at = object.parent(); at != nullptr; at = at->parent()) {
        path = at->name() + "/" + path;
    }
    return path;
}

namespace {
// Tweens of a screen just opened run for half a second.
constexpr auto kSnapshotSettle = std::chrono::seconds(1);

// Text that is no number reads as 0, which makes a Hold pass at once. The copy gives strtod the
// terminating null a string_view may lack.
std::chrono::duration<double> secondsOf(std::string_view text) {
    return std::chrono::duration<double>(std::strtod(std::string(text).c_str(), nullptr));
}
}  // namespace

// Shared with the event listeners, which hold their own reference: an event dispatched after the
// play is gone still has a list to go to.
struct ScriptedPlay::Seen {
    std::vector<std::string> events;
    // Since when, and from which picture on, an awaited video image shows frames.
    std::optional<Clock::time_point> drawnSince;
    std::uint64_t drawnRevision = 0;
    // The awaited screen as last found: it counts as up from the next frame
    // on, once it has been laid out.
    const engine::GameObject* awaited = nullptr;
};

// The scene, the event system and the play are kept by reference and must outlive this object.
ScriptedPlay::ScriptedPlay(engine::Scene& scene, ui::EventSystem& events,
                           std::shared_ptr<common::IContextModel> contexts, const Play& play)
    : scene_(scene),
      events_(events),
      contexts_(std::move(contexts)),
      play_(play),
      seen_(std::make_shared<Seen>()) {}

ScriptedPlay::~ScriptedPlay() = default;

void ScriptedPlay::act(common::MainStates state) {
    hookEvents();
    // Entering a state, even one met before, allows one more click; while the state stays the
    // same, roadDone_ holds back a second.
    if (state != state_) {
        state_ = state;
        roadDone_ = false;
    }
    pending_.clear();
    // The state the play names as its start gets no road click.
    if (roadDone_ || state == play_.start) {
        return;
    }
    for (const auto& step : Road()) {
        if (step.state != state) {
            continue;
        }
        pending_ = std::string(step.screen) + "/" + std::string(step.element);
        if (tryStep(common::play::Click(step.screen, step.element))) {
            roadDone_ = true;
            pending_.clear();
        }
        // Only the first road entry for a state counts. If its click failed, pending_ names it and
        // the next call tries again.
        return;
    }
}

void ScriptedPlay::advance() {
    hookEvents();
    // Time for the first step runs from here rather than from construction, and events met on the
    // road are dropped so that they cannot satisfy the play's own waits.
    if (!started_) {
        started_ = true;
        progressed_ = Clock::now();
        seen_->events.clear();
    }
    pending_.clear();
    // Steps that succeed follow one another within the same frame, except after Await, Press and
    // Hover.
    while (!done()) {
        const auto& step = play_.steps[next_];
        if (!tryStep(step)) {
            pending_ = std::string(step.screen);
            if (!step.element.empty()) {
                pending_ += "/" + std::string(step.element);
            }
            return;
        }
        ++next_;
        // Moved only when a step succeeds, so Hold and Snapshot measure from the end of the step
        // before them.
        progressed_ = Clock::now();
        if (step.act == PlayStep::Act::Await) {
            return;  // a screen's mediator registers at its first frame: act after it
        }
        if (step.act == PlayStep::Act::Press || step.act == PlayStep::Act::Hover) {
            return;  // a held pointer is seen by the frames (and fixed steps) in between
        }
    }
}

// The first context whose prefab model gives an object for the name wins; contexts without an
// inner context or a prefab model are passed over.
engine::GameObject* ScriptedPlay::screen(std::string_view name) const {
    for (auto* context : contexts_->Contexts()) {
        auto* owned = context->Context();
        const auto prefabs = owned ? owned->injector().tryGet<common::IPrefabModel>() : nullptr;
        if (auto* object = prefabs ? prefabs->Prefab(std::string(name)) : nullptr) {
            return object;
        }
    }
    return nullptr;
}

// Listens for the awaited events on every context, as contexts come.
void ScriptedPlay::hookEvents() {
    std::vector<std::string> names;
    for (const auto& step : play_.steps) {
        // One listener per name: steps awaiting a name twice wait for two events.
        if (step.act == PlayStep::Act::AwaitEvent &&
            std::find(names.begin(), names.end(), step.screen) == names.end()) {
            names.emplace_back(step.screen);
        }
    }
    if (names.empty()) {
        return;
    }
    for (auto* context : contexts_->Contexts()) {
        auto& dispatcher = context->Dispatcher();
        // Holds the dispatcher last hooked for this context id, null for a new one. An unchanged
        // dispatcher is skipped, since a second listener would record each event twice; a replaced
        // one is hooked afresh.
        auto& hooked = hooked_[context->Id()];
        if (hooked == &dispatcher) {
            continue;
        }
        hooked = &dispatcher;
        for (const auto& name : names) {
            dispatcher.addListener(name, [seen = seen_, name] { seen->events.push_back(name); });
        }
    }
}

bool ScriptedPlay::tryStep(const PlayStep& step) {
    using Act = PlayStep::Act;
    if (step.act == Act::AwaitEvent) {
        auto& events = seen_->events;
        const auto it = std::find(events.begin(), events.end(), step.screen);
        if (it == events.end()) {
            return false;
        }
        // Everything up to the match goes too: with A, B, A recorded and B awaited, only the last
        // A is left for a later step.
        events.erase(events.begin(), it + 1);  // later steps wait for later events
        return true;
    }
    if (step.act == Act::Open) {
        for (auto* context : contexts_->Contexts()) {
            if (context->Id() == "MainModule") {
                // Cleared before the dispatch, so events raised while the screen is being added
                // are kept for the next steps.
                seen_->events.clear();
                context->Dispatcher().dispatch(common::PrefabEvent::ADD, std::string(step.screen));
                return true;
            }
        }
        return false;
    }
    if (step.act == Act::Hold) {
        return Clock::now() - progressed_ >= secondsOf(step.text);
    }
    if (step.act == Act::Snapshot) {
        // Counted from the previous step's end: a Snapshot after a Hold of 2 comes 3 seconds after
        // the step before the Hold.
        if (Clock::now() - progressed_ < kSnapshotSettle) {
            return false;
        }
        if (snapshot_) {
            snapshot_(step.screen);
        }
        return true;
    }
    auto* object = screen(step.screen);
    if (step.act == Act::Await) {
        // The first try to find the screen only notes it; a later try passes if it finds the same
        // object. A screen replaced in between starts the wait again. The noted pointer is only
        // compared, not followed.
        const bool laidOut = object != nullptr && object == seen_->awaited;
        seen_->awaited = object;
        return laidOut;
    }
    if (step.act == Act::AwaitGone) {
        return object == nullptr;
    }
    if (object == nullptr) {
        return false;  // not up yet
    }
    // Done before the step acts, so events raised by the click itself stay for the next
    // AwaitEvent. A try that fails further down has cleared the list as well.
    seen_->events.clear();  // an awaited event counts from the click on
    ui::UiDriver driver(scene_, events_);
    // An element from "/" lies under the screen's root object (a drop-down's open list).
    const std::string full = PathOf(*object);
    // With the screen at Root/Canvas/Shop, the element Buy gives Root/Canvas/Shop/Buy, while /List
    // gives Root/List.
    const std::string path = step.element.starts_with('/')
                                 ? full.substr(0, full.find('/')) + std::string(step.element)
                                 : full + "/" + std::string(step.element);
    if (step.act == Act::AwaitDrawn) {
        auto* target = driver.find(path);
        const auto* image = target != nullptr && target->activeInHierarchy()
                                ? target->getComponent<ui::RawImage>()
                                : nullptr;
        // A texture that is not a FrameTexture counts as not drawn yet.
        const auto* frames =
            image ? dynamic_cast<const render::FrameTexture*>(image->texture().get()) : nullptr;
        // Losing the image or its frames at one try starts the wait over.
        if (frames == nullptr) {
            seen_->drawnSince.reset();
            return false;
        }
        if (!seen_->drawnSince) {
            seen_->drawnSince = Clock::now();
            seen_->drawnRevision = frames->revision();
            return false;
        }
        // Time alone is not enough, the picture must also have changed: with a text of 2 and
        // revision 7 noted, this passes once 2 seconds are over and the revision is at least 8.
        return Clock::now() - *seen_->drawnSince >= secondsOf(step.text) &&
               frames->revision() > seen_->drawnRevision;
    }
    if (step.act == Act::ScrollEnd) {
        auto* target = driver.find(path);
        const bool shown = target != nullptr && target->activeInHierarchy();
        // A ListView takes precedence; the Scroller and then the ScrollArea are looked for only on
        // a shown target without one.
        auto* list = shown ? target->getComponent<ui::ListView>() : nullptr;
        // A recycling list scrolls its last cell's end to the viewport's end.
        if (auto* scroller =
                shown && list == nullptr ? target->getComponent<ui::Scroller>() : nullptr) {
            // An empty strip has no last index to jump to, so the step waits for cells.
            const int count = scroller->strip().count();
            if (count == 0) {
                return false;
            }
            scroller->jumpToDataIndex(count - 1, 1, 1);
            return true;
        }
        // A plain scroll area (rows made at once) goes to its end directly.
        if (auto* area =
                shown && list == nullptr ? target->getComponent<ui::ScrollArea>() : nullptr) {
            area->setNormalizedPosition(0);
            return true;
        }
        // A list still waiting for its rows is tried again.
        if (list == nullptr || list->itemCount() == 0) {
            return false;
        }
        list->scrollToEnd();
        return true;
    }
    switch (step.act) {
        case Act::Press:
            return driver.press(path);
        case Act::Hover:
            return driver.hover(path);
        case Act::Release:
            return driver.release(path);
        case Act::Type:
            return driver.type(path, step.text);
        // Acts without a branch of their own end here as a click. As with the cases above, false
        // means the step is tried again at the next call.
        default:
            return driver.click(path);
    }
}

}  // namespace quorva::client
