/*
 * Gives webcam tests a working stage view without the full room screen, and records what that view
 * dispatches. A test constructs a WebcamStage, puts a stage item into the model with singer(),
 * calls Init on the view, and then drives it with StateChange and frames(). Stages given the same
 * network can reach each other's calls, but each has its own clock and scene, so each must be
 * stepped separately.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/settings/MemoryKeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/videocall/LoopbackCall.h"
#include "platform/videocall/LoopbackCallNetwork.h"
#include "videochat/views/webcam/WebcamView.h"

namespace quorva::videochat::testing {

inline engine::GameObject& stagePart(engine::GameObject& root, const char* name) {
    auto& c = root.createChild(name);
    c.addComponent<ui::RectTransform>();
    return c;
}

// A stage view on `root` with every control it references, as the room
// screen's "Stage" holds them.
inline WebcamView& buildStageView(engine::GameObject& root) {
    // The references are filled only after the component is added, so no scene frame should run
    // before this function returns.
    auto& view = root.addComponent<WebcamView>();
    view.StartButton = &stagePart(root, "Start").addComponent<ui::Button>();
    view.StopButton = &stagePart(root, "Stop").addComponent<ui::Button>();
    view.videoButton = &stagePart(root, "Video").addComponent<ui::Toggle>();
    view.micButton = &stagePart(root, "Mic").addComponent<ui::Toggle>();
    view.RemoteVideoButton = &stagePart(root, "SingerVideo").addComponent<ui::Toggle>();
    view.RemoteMicButton = &stagePart(root, "SingerMic").addComponent<ui::Toggle>();
    // The slider is a child of the panel, so hiding the panel hides both, and tests need to look
    // at the panel only.
    auto& panel = stagePart(root, "Volume");
    view.volumePanel = &panel;
    view.volumeSlider = &stagePart(panel, "Slider").addComponent<ui::Slider>();
    view.UsernameText = &stagePart(root, "Name").addComponent<ui::Text>();
    view.TimmerText = &stagePart(root, "Timer").addComponent<ui::Text>();
    view.uLocalVideoImage = &stagePart(root, "Picture").addComponent<ui::RawImage>();
    return view;
}

// One room "R1" whose stage view is built by hand over the loopback call
// network, the way the room screen builds it; view events are noted.
struct WebcamStage {
    // The scene keeps to this clock by reference, so the clock has to be declared first.
    engine::ManualClock clock;
    engine::Scene scene{clock};
    std::shared_ptr<videocall::LoopbackCallNetwork> net;
    std::shared_ptr<VideoChatModel> model = std::make_shared<VideoChatModel>();
    std::shared_ptr<MCUserModel> hosts = std::make_shared<MCUserModel>();
    std::shared_ptr<settings::MemoryKeyValueStore> prefs =
        std::make_shared<settings::MemoryKeyValueStore>();
    // Points into the scene, which owns the object, so it is valid only as long as the stage
    // lives.
    WebcamView* view = nullptr;
    // A stop adds a word here but nothing to items, so items.back() is the payload of the latest
    // start or update.
    std::vector<std::string> events;
    // Collects two kinds of event, the view's messages and its click notices, in the order they
    // arrive.
    std::vector<std::string> messages;
    std::vector<protocol::videochat::WebcamItem> items;

    explicit WebcamStage(std::string me, std::shared_ptr<videocall::LoopbackCallNetwork> network =
                                             std::make_shared<videocall::LoopbackCallNetwork>())
        : net(std::move(network)) {
        model->dispatcher = std::make_shared<ioc::EventDispatcher>();
        view = &buildStageView(scene.createObject("Stage"));
        view->RoomItem.RoomID = std::string("R1");
        view->MainUserItem.UserKey = me;
        view->videoChatModel = model;
        view->mcUserModel = hosts;
        view->ServerConfigItem.SignalUrl = std::string("127.0.0.1:9");
        view->ServerConfigItem.SignalAppName = std::string("s");
        view->ServerConfigItem.TurnUrl = std::string("127.0.0.1:10");
        view->ServerConfigItem.TurnPass = std::string("relay-pass");
        view->callFactory = std::make_shared<videocall::LoopbackCallFactory>(net);
        view->deviceSettings = prefs;
        // The listeners capture this, so a stage must stay where it was constructed.
        auto& own = view->viewDispatcher();
        own.addListener(WebcamView::WEBCAM_START_EVENT,
                        [this](const protocol::videochat::WebcamItem& i) {
                            events.push_back("start");
                            items.push_back(i);
                        });
        own.addListener(WebcamView::WEBCAM_STOP_EVENT, [this] { events.push_back("stop"); });
        own.addListener(WebcamView::WEBCAM_UPDATE_EVENT,
                        [this](const protocol::videochat::WebcamItem& i) {
                            events.push_back("update");
                            items.push_back(i);
                        });
        own.addListener(WebcamView::MESSAGE_EVENT,
                        [this](const common::MessageItem& m) { messages.push_back(m.Message); });
        own.addListener(WebcamView::ClickSendNotiEvent,
                        [this](const std::string& t) { messages.push_back(t); });
        // Runs last, when references, models and listeners are all in place. Init is left to the
        // test, which may still change hosts, devices or permissions.
        scene.frame();
    }

    // Replaces the whole item, so flags not passed go back to on. Tests follow it with
    // StateChange, StageItemUpdated or RemoteWebcamUpdated to make the view act on it.
    void singer(std::string key, std::string name, bool video = true, bool audio = true) {
        protocol::videochat::WebcamItem w;
        w.UserKey = std::move(key);
        w.UserName = std::move(name);
        w.Video = video;
        w.Audio = audio;
        model->WebcamItem(w);
    }
    // Simulated time is count times dt: 50 frames at the default step are 2.5 s.
    void frames(int count, double dt = 0.05) { engine::runFrames(scene, clock, dt, count); }
    const videocall::LoopbackCall* call() const {
        // The cast is unchecked and holds because the stage's factory makes loopback calls. Check
        // HasCall before using the result.
        return static_cast<const videocall::LoopbackCall*>(view->Call());
    }
    bool shown(engine::GameObject* o) const { return o != nullptr && o->activeSelf(); }
    template <class C>
    bool shown(const engine::Ref<C>& r) const {
        // A missing control counts as not shown. Only the object's own flag is read, not its
        // parents'.
        return r.get() != nullptr && r->gameObject().activeSelf();
    }
    std::string name() const { return view->UsernameText->text(); }
};

}  // namespace quorva::videochat::testing
