/*
 * Drives the stage view through its states over the loopback network and checks its controls, name
 * line, dispatched events and call. Most stage tests put a singer into the model, call Init and
 * then StateChange; a player whose key equals the singer's sends, and others watch. Simulated time
 * moves only through clock.advance and frames(), which makes click guards and retry waits exact.
 * When two stages share a network, both must be stepped in turn before a picture can arrive. The
 * last tests cover the countdown text, camera lookup and the copying of media options without a
 * stage.
 */
#include <gtest/gtest.h>

#include "common/config/RuntimePlatform.h"
#include "platform/permissions/ScriptedPermissions.h"
#include "tests/videochat/views/WebcamStage.h"
#include "videochat/views/webcam/CustomMediaConfig.h"
#include "videochat/views/webcam/WebcamHelper.h"

namespace quorva::videochat::testing {
namespace {

using S = VideoChatStates;
using videocall::LoopbackCall;

// Built from room R1 and the singer's key u-kai, not the player's own key. Sender and viewers
// therefore expect the same address, which is how they meet.
constexpr const char* kAddress = "qr_R1_u-kai";

// What a rendered state shows: Start, Stop, own toggles, singer toggles, volume.
std::string controls(const WebcamStage& s) {
    // Each word but the last carries a trailing space, so expected strings such as "stop own
    // singer " must keep theirs. A toggle pair counts only if both halves are shown; one alone
    // reads as absent.
    const WebcamView& v = *s.view;
    std::string out;
    out += s.shown(v.StartButton) ? "start " : "";
    out += s.shown(v.StopButton) ? "stop " : "";
    out += s.shown(v.videoButton) && s.shown(v.micButton) ? "own " : "";
    out += s.shown(v.RemoteVideoButton) && s.shown(v.RemoteMicButton) ? "singer " : "";
    out += s.shown(v.volumePanel.get()) ? "volume" : "";
    return out;
}

TEST(WebcamView, EachStateShowsItsControlsAndMakesOrEndsTheCall) {
    struct Row {
        const char* name;
        S state;
        const char* me;
        bool host;
        const char* shows;
        WebcamMode mode;
        const char* line;
        const char* call;  // "", "sends", "watches"
    };
    // A host differs from a plain viewer by the Stop button alone: the mode is still Viewer and
    // the call still watches. While a singer is awaited, only that singer gets Start.
    const Row rows[] = {
        {"waiting", S::waiting, "u-me", false, "start ", WebcamMode::Empty, "", ""},
        {"awaited singer", S::webcam_waiting, "u-kai", false, "start ", WebcamMode::Empty,
         "waiting for Kai ", ""},
        {"someone else awaited", S::webcam_waiting, "u-me", false, "", WebcamMode::Empty,
         "waiting for Kai ", ""},
        {"the singer live", S::webcam_start_success, "u-kai", false, "stop own singer ",
         WebcamMode::Sender, "Kai 0", "sends"},
        {"a viewer live", S::webcam_start_success, "u-me", false, "own singer volume",
         WebcamMode::Viewer, "Kai 0", "watches"},
        {"a host live", S::webcam_start_success, "u-mia", true, "stop own singer volume",
         WebcamMode::Viewer, "Kai 0", "watches"},
        {"stopping", S::webcam_stop, "u-kai", false, "", WebcamMode::Empty, "", ""},
        {"stopped", S::webcam_stop_success, "u-me", false, "", WebcamMode::Empty, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WebcamStage s(row.me);
        // The singer is the same in each row, so the row's own key decides the role: u-kai sends,
        // u-me and u-mia watch.
        s.singer("u-kai", "Kai");
        if (row.host) {
            s.hosts->ADD(IMCUserModel::Item{"Mia", "u-mia"});
        }
        s.view->Init();
        // Every row starts from a live stage, so ending the call is seen too.
        s.view->StateChange(S::webcam_start_success);
        ASSERT_TRUE(s.view->HasCall());
        // For the live rows this repeats the state already set, so they also show that rendering
        // it twice still leaves a call.
        s.view->StateChange(row.state);
        EXPECT_EQ(controls(s), row.shows);
        EXPECT_EQ(s.view->webcamMode, row.mode);
        EXPECT_EQ(s.name(), row.line);
        const std::string call = !s.view->HasCall()       ? ""
                                 : s.call()->sendsVideo() ? "sends"
                                                          : "watches";
        EXPECT_EQ(call, row.call);
        if (*row.call != '\0') {
            EXPECT_EQ(s.call()->address(), kAddress);
            EXPECT_EQ(s.call()->network().signalingUrl, "wss://127.0.0.1:9/s");
            ASSERT_EQ(s.call()->network().relays.size(), 1u);
            EXPECT_EQ(s.call()->network().relays[0].url, "turn:127.0.0.1:10");
            EXPECT_EQ(s.call()->media().maxWidth, 320);
        } else {
            // HasCall speaks for the view only; the network's count shows that the call was really
            // ended and not just let go.
            EXPECT_EQ(s.net->liveCalls(), 0u);
        }
    }
}

// The address alone does not identify the singer, since others can send on it too. The viewer must
// also match the connection's user key before drawing its frames.
TEST(WebcamView, AViewerDrawsOnlyTheSingersConnection) {
    auto net = std::make_shared<videocall::LoopbackCallNetwork>();
    WebcamStage viewer("u-me", net);
    viewer.singer("u-kai", "Kai");
    viewer.view->Init();
    viewer.view->StateChange(S::webcam_start_success);

    // Someone else sends on the stage's address first.
    videocall::LoopbackCallFactory factory(net);
    factory.ensureInit([] {}, [](const std::string&) {});
    videocall::NetworkConfig intruderNet;
    // This key is what sets the connection apart, as it is not the singer's u-kai.
    intruderNet.userKey = "u-x";
    auto intruder = factory.createCall(intruderNet);
    ASSERT_TRUE(intruder);
    intruder->configure({});
    intruder->listen(kAddress);
    // No scene steps this hand-made call, so it needs its own update in each round.
    for (int i = 0; i < 5; ++i) {
        intruder->update();
        viewer.frames(1);
    }
    EXPECT_FALSE(viewer.view->mLocalVideoTexture.get()) << "a third connection's frames";
    // The line keeps its " 0" until the singer's picture arrives, and then reads just "Kai", as
    // checked further down.
    EXPECT_EQ(viewer.name(), "Kai 0");

    WebcamStage singer("u-kai", net);
    singer.singer("u-kai", "Kai");
    singer.view->Init();
    singer.view->StateChange(S::webcam_start_success);
    // The other sender keeps running next to the singer, so the viewer has to pick the right
    // connection while both are live.
    for (int i = 0; i < 5; ++i) {
        intruder->update();
        singer.frames(1);
        viewer.frames(1);
    }
    ASSERT_TRUE(viewer.view->mLocalVideoTexture.get());
    EXPECT_EQ(viewer.view->uLocalVideoImage->texture().get(),
              viewer.view->mLocalVideoTexture.get());
    EXPECT_NE(viewer.view->connectionId, 0);
    EXPECT_EQ(viewer.name(), "Kai");
    // The picture is turned about X, and the singer sees the own camera.
    EXPECT_FLOAT_EQ(viewer.view->uLocalVideoImage->gameObject().localEulerAngles().x, 180);
    EXPECT_TRUE(singer.view->mLocalVideoTexture.get());
}

TEST(WebcamView, TheVideoToggleIsGuardedForThreeSecondsAndRebuildsTheSendersCall) {
    WebcamStage s("u-kai");
    s.singer("u-kai", "Kai");
    s.view->Init();
    s.view->StateChange(S::webcam_start_success);
    ASSERT_TRUE(s.view->HasCall());

    // The toggles are inverted: on means switched off. Setting this one to true therefore sends an
    // update with Video false and leaves Audio as it was.
    s.view->videoButton->setIsOn(true);  // video off
    EXPECT_FALSE(s.view->HasCall()) << "disposed at once";
    ASSERT_EQ(s.events, (std::vector<std::string>{"update"}));
    EXPECT_FALSE(s.items.back().Video);
    EXPECT_TRUE(s.items.back().Audio);

    // Two seconds after the accepted click is still within the three-second guard. The view flips
    // the toggle back itself, and that flip must neither send an update nor raise a second notice.
    s.clock.advance(2);
    s.view->videoButton->setIsOn(false);
    EXPECT_EQ(s.messages, (std::vector<std::string>{"Please Slow Down!!"}));
    EXPECT_TRUE(s.view->videoButton->isOn()) << "flipped back";
    EXPECT_EQ(s.events.size(), 1u) << "refused once, not twice";

    // The confirmation makes the call again with video off.
    s.singer("u-kai", "Kai", false, true);
    // The sender's call is rebuilt here and not on the click, with the flags of the stage item, so
    // the model has to be updated first.
    s.view->RemoteWebcamUpdated();
    ASSERT_TRUE(s.view->HasCall());
    EXPECT_FALSE(s.call()->sendsVideo());
    EXPECT_TRUE(s.call()->sendsAudio());

    // The refused click at 2 s does not restart the guard. If it did, only 1.5 s would have passed
    // and this click would be refused as well.
    s.clock.advance(1.5);  // 3.5 s after the accepted click
    s.view->videoButton->setIsOn(false);
    EXPECT_EQ(s.events.size(), 2u);
    EXPECT_TRUE(s.items.back().Video);

    // Both off: no call is made again.
    s.clock.advance(4);
    // Each 4 s step is longer than the guard, so both clicks are accepted. By the time of the
    // confirmation, the stage item and both toggles say off, and there is nothing left to send.
    s.view->micButton->setIsOn(true);
    s.singer("u-kai", "Kai", false, false);
    s.clock.advance(4);
    s.view->videoButton->setIsOn(true);
    s.view->RemoteWebcamUpdated();
    EXPECT_FALSE(s.view->HasCall());
}

TEST(WebcamView, AViewersPictureAndSoundSwitches) {
    auto net = std::make_shared<videocall::LoopbackCallNetwork>();
    WebcamStage singer("u-kai", net);
    singer.singer("u-kai", "Kai");
    singer.view->Init();
    singer.view->StateChange(S::webcam_start_success);
    WebcamStage viewer("u-me", net);
    viewer.singer("u-kai", "Kai");
    viewer.view->Init();
    viewer.view->StateChange(S::webcam_start_success);
    // The singer is stepped first, so what it sends can reach the viewer within the same round.
    auto both = [&](int n) {
        for (int i = 0; i < n; ++i) {
            singer.frames(1);
            viewer.frames(1);
        }
    };
    both(3);
    ASSERT_TRUE(viewer.view->mLocalVideoTexture.get());
    // The revision tells whether new frames were written into the texture; if it is unchanged
    // later, drawing really stopped and the image was not merely swapped.
    const auto drawn = viewer.view->mLocalVideoTexture.get()->revision();

    // For a viewer this toggle is a local matter: the call stays, whereas the sender's call is
    // disposed by the same click.
    viewer.view->videoButton->setIsOn(true);  // picture off
    both(3);
    EXPECT_NE(viewer.view->uLocalVideoImage->texture().get(),
              viewer.view->mLocalVideoTexture.get());
    EXPECT_EQ(viewer.view->mLocalVideoTexture.get()->revision(), drawn);
    EXPECT_TRUE(viewer.view->HasCall()) << "still hears the singer";
    // Only the viewer's clock has to pass the guard, because each stage measures its clicks by its
    // own clock.
    viewer.clock.advance(4);
    viewer.view->videoButton->setIsOn(false);
    both(1);
    EXPECT_EQ(viewer.view->uLocalVideoImage->texture().get(),
              viewer.view->mLocalVideoTexture.get());

    // Volume is set per connection, so the id is needed to ask the call for it.
    const auto connection = viewer.view->connectionId;
    // Slider and mic toggle follow each other: volume 0 turns the toggle on, which means muted.
    viewer.view->volumeSlider->setValue(0);
    EXPECT_TRUE(viewer.view->micButton->isOn());
    EXPECT_DOUBLE_EQ(viewer.call()->volume(connection), 0.0);
    // Unmuting goes to full volume, 1. The video toggle was clicked one 0.05 s frame earlier, so
    // its guard does not hold back the viewer's mic.
    viewer.view->micButton->setIsOn(false);
    EXPECT_FLOAT_EQ(viewer.view->volumeSlider->value(), 1.0F);
    EXPECT_DOUBLE_EQ(viewer.call()->volume(connection), 1.0);
}

// Each round connects, ends the connection and waits for a new call. Rounds 0 to 2 get one and the
// fourth does not, so the limit of three is not renewed by a call that ran in between.
TEST(WebcamView, AViewerWatchesAgainAfterTheSingersConnectionEndsThreeTimesAtMost) {
    auto net = std::make_shared<videocall::LoopbackCallNetwork>();
    WebcamStage singer("u-kai", net);
    singer.singer("u-kai", "Kai");
    singer.view->Init();
    singer.view->StateChange(S::webcam_start_success);
    WebcamStage viewer("u-me", net);
    viewer.singer("u-kai", "Kai");
    viewer.view->Init();
    viewer.view->StateChange(S::webcam_start_success);
    int rebuilt = 0;
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 3; ++i) {
            singer.frames(1);
            viewer.frames(1);
        }
        ASSERT_TRUE(viewer.view->HasCall()) << round;
        net->endConnections(kAddress);
        singer.frames(1);
        viewer.frames(1);
        // The call is dropped in the frame that reports the end; the new one comes only after a
        // delay, which the 2.5 s below must cover.
        EXPECT_FALSE(viewer.view->HasCall()) << round;
        viewer.frames(50);  // 2.5 s
        rebuilt += viewer.view->HasCall() ? 1 : 0;
        if (!viewer.view->HasCall()) {
            break;
        }
    }
    EXPECT_EQ(rebuilt, 3);
}

// The last fields depend on starts: video and camera are read when it is above 0, message when it
// is 0.
struct StartRow {
    const char* name;
    // Null and empty differ: an empty string makes the library fail without giving a reason.
    const char* initFailure;  // none: the library is ready
    bool refuse;              // the phone's permission prompt answered no
    std::vector<std::string> cameras;
    // An empty string is stored as such, unlike null, yet both end with the first camera.
    const char* setting;  // none: unset
    int starts;
    bool video;
    // The device name keeps the spelling of the setting, so "cam b" is expected although the list
    // says "Cam B".
    const char* camera;
    const char* message;
};

TEST(WebcamView, StartAsksPermissionsChoosesTheCameraAndReportsFailures) {
    // A missing camera does not stop a start: it goes ahead with sound only and an empty device
    // name. The library's reason is shown with its angle brackets escaped and the trailing newline
    // dropped; without a reason the sentence ends at "start".
    const StartRow rows[] = {
        {"no setting", nullptr, false, {"Cam A", "Cam B"}, nullptr, 1, true, "Cam A", nullptr},
        {"named in another case",
         nullptr,
         false,
         {"Cam A", "Cam B"},
         "cam b",
         1,
         true,
         "cam b",
         nullptr},
        {"Default", nullptr, false, {"Cam A", "Cam B"}, "Default", 1, true, "Cam A", nullptr},
        {"empty", nullptr, false, {"Cam A"}, "", 1, true, "Cam A", nullptr},
        {"removed camera", nullptr, false, {"Cam A"}, "Gone Cam", 1, true, "Cam A", nullptr},
        {"no camera", nullptr, false, {}, "Cam A", 1, false, "", nullptr},
        {"refused",
         nullptr,
         true,
         {"Cam A"},
         nullptr,
         0,
         false,
         "",
         "Camera or microphone permission was refused."},
        {"library fails",
         "no <b>codec</b>\n",
         false,
         {"Cam A"},
         nullptr,
         0,
         false,
         "",
         "The video call could not start: no &lt;b&gt;codec&lt;/b&gt;"},
        {"library fails silently",
         "",
         false,
         {"Cam A"},
         nullptr,
         0,
         false,
         "",
         "The video call could not start."},
    };
    // The platform is global and other tests depend on it, so it is put back at the end. The loop
    // uses EXPECT throughout, because a failing ASSERT would return before that.
    const auto platform = common::currentPlatform();
    common::setCurrentPlatform(common::RuntimePlatform::Android);
    for (const StartRow& row : rows) {
        SCOPED_TRACE(row.name);
        WebcamStage s("u-me");
        s.net->setVideoDevices(row.cameras);
        if (row.initFailure) {
            s.net->failInit(row.initFailure);
        }
        if (row.setting) {
            s.prefs->set(WebcamHelper::PREF_VIDEODEVICE, row.setting);
        }
        // The phone asks the player; the answer comes 5 s later.
        auto phone = std::make_shared<permissions::ScriptedPermissions>(s.clock, 5.0);
        phone->answer(WebcamHelper::AUDIO_PERMISSION, !row.refuse);
        phone->answer(WebcamHelper::CAMERA_PERMISSION, !row.refuse);
        s.view->permissions = phone;
        s.view->Init();
        s.view->StateChange(S::waiting);
        // Start hides and the mode changes at once, long before the first answer, so a second
        // press cannot begin another start.
        s.view->StartButton->press();
        EXPECT_FALSE(s.shown(s.view->StartButton));
        EXPECT_EQ(s.view->initMode, InitMode::EnsureInit);
        // Bounded at 300 steps of 0.1 s, or 30 s, and left at the first event or message. The
        // scripted phone is not part of the scene and needs its own update.
        for (int i = 0; i < 300 && s.events.empty() && s.messages.empty(); ++i) {
            phone->update();
            s.frames(1, 0.1);
        }
        EXPECT_EQ(static_cast<int>(s.events.size()), row.starts);
        if (row.starts > 0) {
            // The two prompts are answered one after the other, 5 s each, so no start may come
            // before 10 s.
            EXPECT_GE(s.clock.realtimeSinceStartup(), 10.0) << "judged after both answers";
            EXPECT_EQ(s.items.back().Video, row.video);
            EXPECT_TRUE(s.items.back().Audio);
            EXPECT_EQ(s.view->Media().videoDeviceName, row.camera);
            EXPECT_EQ(s.view->initMode, InitMode::EnsureInit);
            EXPECT_TRUE(s.messages.empty());
            // A refused start (error) makes Start work again.
            s.view->StateChange(S::error);
            // A successful start leaves the mode at EnsureInit until a state arrives; the failed
            // rows below return to Ready on their own.
            EXPECT_EQ(s.view->initMode, InitMode::Ready);
        } else {
            EXPECT_EQ(s.messages, (std::vector<std::string>{row.message}));
            EXPECT_EQ(s.view->initMode, InitMode::Ready);
        }
    }
    common::setCurrentPlatform(platform);
}

TEST(WebcamView, BadStageItemsAndLateEventsLeaveNoCall) {
    WebcamStage s("u-me");
    // An empty singer key cannot match the player, so the view becomes a viewer, but without a key
    // there is nobody to call.
    s.singer("", std::string(2000, 'n'));
    s.view->Init();
    s.view->StateChange(S::webcam_start_success);
    // No singer key: no call, and the name line is capped.
    EXPECT_EQ(s.view->webcamMode, WebcamMode::Viewer);
    EXPECT_FALSE(s.view->HasCall());
    EXPECT_LT(s.name().size(), 200u);
    s.frames(3);
    EXPECT_FALSE(s.view->mLocalVideoTexture.get());
    s.view->StateChange(S::waiting);
    EXPECT_FALSE(s.view->HasCall());
    s.frames(3);  // nothing of the ended call arrives
    EXPECT_EQ(s.net->liveCalls(), 0u);
    EXPECT_TRUE(s.messages.empty());

    // The start's reply comes before its stage item: the item makes the player the singer.
    s.view->StateChange(S::webcam_start_success);
    // Leaves the toggle on and starts the click guard, so the checks below can tell that a new
    // singer resets the toggle.
    s.view->videoButton->setIsOn(true);
    s.singer("u-me", "Me");
    // One second is still inside the guard. Resetting the toggle as if it were a click would bring
    // up the slow-down notice.
    s.clock.advance(1);
    // Returns true only when the item brings a change of singer, and then renders the new role:
    // the same player goes from Viewer to Sender.
    EXPECT_TRUE(s.view->StageItemUpdated());
    EXPECT_FALSE(s.view->StageItemUpdated()) << "the same singer again";
    EXPECT_FALSE(s.view->videoButton->isOn()) << "the new singer's toggles start afresh";
    EXPECT_TRUE(s.messages.empty()) << "no click guard on a render";
    EXPECT_EQ(s.view->webcamMode, WebcamMode::Sender);
    ASSERT_TRUE(s.view->HasCall());
    EXPECT_TRUE(s.call()->sendsVideo());
    s.view->StateChange(S::waiting);

    // Switched on only after the previous call has ended, so the one refusal below accounts for
    // the single message.
    s.net->refuseCalls(true);
    s.singer("u-kai", "Kai");
    s.view->StateChange(S::webcam_start_success);
    EXPECT_FALSE(s.view->HasCall());
    EXPECT_EQ(s.messages, (std::vector<std::string>{"The video call could not start."}));
}

TEST(WebcamView, BurstsOfFramesEmptyFramesAndUnknownEndsKeepOneTexture) {
    WebcamStage s("u-kai");
    s.singer("u-kai", "Kai");
    s.view->Init();
    s.view->StateChange(S::webcam_start_success);
    // This reference is good only while the view keeps the call, so no state change may come
    // between here and the last use.
    videocall::ICall& call = *s.view->Call();
    auto frame = [](int w, int h) {
        auto f = std::make_shared<videocall::VideoFrame>();
        f->width = w;
        f->height = h;
        // Four bytes per pixel: 320 by 4 gives 5120 bytes, and 0 by 0 an empty buffer. The cast
        // comes first so that the product is computed as size_t.
        f->bytes.assign(static_cast<std::size_t>(w) * h * 4, 0x40);
        return f;
    };
    // Widths alternate between 4 and 320. The last index, 299, is odd, so the texture ends at 320,
    // the width checked below.
    for (int i = 0; i < 300; ++i) {
        // Events go straight to the handler, bypassing the network. The sender's own camera frames
        // carry no connection, hence kInvalidConnection.
        s.view->Call_CallEvent(
            call, videocall::frameEvent(videocall::kInvalidConnection, frame(i % 2 ? 320 : 4, 4)));
    }
    const auto* texture = s.view->mLocalVideoTexture.get();
    ASSERT_NE(texture, nullptr);
    s.view->Call_CallEvent(call, videocall::frameEvent(videocall::kInvalidConnection, frame(0, 0)));
    EXPECT_EQ(s.view->mLocalVideoTexture.get(), texture) << "one texture, reused";
    EXPECT_EQ(texture->width(), 320) << "an empty frame leaves the last picture";
    // No connection 42 was ever set up, so its end must not take the sender's call down.
    s.view->Call_CallEvent(call, videocall::callEvent(videocall::CallEventKind::CallEnded, 42));
    EXPECT_TRUE(s.view->HasCall()) << "an unknown connection's end";
}

// Minutes are not split into hours: 3725 is 62 times 60 plus 5. Seconds are padded, so 125 gives
// "2:05".
TEST(WebcamView, TheCountdownShowsMinutesAndTwoDigitSeconds) {
    EXPECT_EQ(WebcamView::CountdownText(125), "2:05");
    EXPECT_EQ(WebcamView::CountdownText(3725), "62:05");
    EXPECT_EQ(WebcamView::CountdownText(0), "0:00");
}

TEST(WebcamHelper, CamerasMatchIgnoringCaseAndDefaultComesFirst) {
    auto net = std::make_shared<videocall::LoopbackCallNetwork>();
    net->setVideoDevices({"USB Cam", "Test Pattern"});
    videocall::LoopbackCallFactory factory(net);
    EXPECT_EQ(WebcamHelper::GetVideoDevices(factory),
              (std::vector<std::string>{"Default", "USB Cam", "Test Pattern"}));
    EXPECT_TRUE(WebcamHelper::IsVideoDeviceExist(factory, std::string("usb cam")));
    // "Default" heads the list for display but is not a device, so the lookup rejects it just like
    // an empty or unset name.
    EXPECT_FALSE(WebcamHelper::IsVideoDeviceExist(factory, std::string("Default")));
    EXPECT_FALSE(WebcamHelper::IsVideoDeviceExist(factory, std::string()));
    EXPECT_FALSE(WebcamHelper::IsVideoDeviceExist(factory, std::nullopt));
    // Off Android nothing is asked.
    permissions::ScriptedPermissions none(*std::make_unique<engine::ManualClock>(), 0);
    // Null is accepted here because the answer is yes before any permission object is consulted.
    // This depends on the Android test above having restored the platform.
    EXPECT_TRUE(WebcamHelper::HasAudioPermission(nullptr));
    EXPECT_TRUE(WebcamHelper::HasVideoPermission(&none));
}

class CopiedMediaConfig : public CustomMediaConfig {
  public:
    CopiedMediaConfig() = default;
    explicit CopiedMediaConfig(const CustomMediaConfig& other) : CustomMediaConfig(other) {}
};

TEST(CustomMediaConfig, StartsOffAndACopyKeepsEveryOption) {
    CopiedMediaConfig source;
    EXPECT_FALSE(source.echo_cancellation());
    EXPECT_EQ(source.playout_sample_rate(), 0);
    // One option is set by each route: through the nested audio options, a direct flag, a sample
    // rate and a plain field. A copy that misses one of them fails its own check.
    source.AudioOptions().echo_cancellation(true);
    source.dscp(true);
    source.recording_sample_rate(48000);
    source.maxWidth = 64;
    // The source has the same type, so the implicit copy constructor is chosen, which copies the
    // base part through the base's own copy constructor.
    const CopiedMediaConfig copy(source);
    EXPECT_TRUE(copy.echo_cancellation());
    EXPECT_TRUE(copy.dscp());
    EXPECT_EQ(copy.recording_sample_rate(), 48000);
    EXPECT_EQ(copy.maxWidth, 64);
}

}  // namespace
}  // namespace quorva::videochat::testing
