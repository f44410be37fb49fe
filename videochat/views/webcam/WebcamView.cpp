/*
 * Turns stage states into visible controls and decides when a call is opened or ended. StateChange
 * hides everything first, then each state shows what it needs. A start has two halves: the click
 * obtains permissions and the library and raises an event, and the call is opened once the live
 * state comes back. Rendering sets webcamMode, which decides whether later toggle clicks change
 * the singer's broadcast or just the viewer's own playback.
 */
#include "videochat/views/webcam/WebcamView.h"

#include <cstdio>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/render/ImageTexture.h"
#include "platform/ui/RichText.h"
#include "videochat/views/webcam/WebcamHelper.h"

namespace quorva::videochat {
namespace {

// Limits count bytes, not characters: 120 bytes hold 40 characters of three bytes each.
constexpr std::size_t kNameBytes = 120;
constexpr std::size_t kErrorBytes = 200;

std::string text(const json::Text& t) {
    return t.value_or(std::string());
}

// At most `bytes` bytes, cut at a character boundary; control characters dropped.
std::string capped(std::string_view in, std::size_t bytes) {
    std::string out;
    for (char c : in) {
        // The cast matters where char is signed: bytes of multi-byte characters would be negative
        // and be dropped as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            continue;
        }
        out += c;
    }
    if (out.size() > bytes) {
        std::size_t cut = bytes;
        // out[cut] is the first byte to be dropped. While it is a continuation byte the cut moves
        // back to the character's lead byte: with a limit of 120 and a character in bytes 118 to
        // 120, the cut ends at 118 and the whole character goes.
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        out.resize(cut);
    }
    return out;
}

}  // namespace

std::string WebcamView::CountdownText(std::int32_t seconds) {
    const std::int32_t minutes = seconds / 60;
    const std::int32_t rest = seconds % 60;
    char buffer[32];
    // The remainder takes the sign of the dividend, so it is turned positive: 125 gives 2:05 and
    // -65 gives -1:05. The longest 32-bit result has 12 characters, well within the buffer.
    std::snprintf(buffer, sizeof buffer, "%d:%02d", minutes, rest < 0 ? -rest : rest);
    return buffer;
}

std::string WebcamView::FailureMessage(std::string_view error) {
    // Capping comes before escaping, so the cut cannot split an escape sequence. An error made up
    // of control characters alone counts as empty and gets the plain sentence.
    const std::string why = capped(error, kErrorBytes);
    return why.empty() ? std::string(CALL_FAILED)
                       : std::string(CALL_FAILED_BECAUSE) + ui::escapeRichText(why);
}

void WebcamView::CreateMediaConfig() {
    mediaConfig.audio = true;
    mediaConfig.video = true;
    mediaConfig.videoDeviceName.clear();
    mediaConfig.maxWidth = 320;
    mediaConfig.maxHeight = 240;
    mediaConfig.idealWidth = 320;
    mediaConfig.idealHeight = 240;
    mediaConfig.format = videocall::PixelFormat::ABGR;
}

// The media settings must be in place before StateChange, which may open a call at once when the
// stage is already live. A repeated Init does not hook the controls twice, as wireControls runs
// once.
void WebcamView::Init() {
    CreateMediaConfig();
    wireControls(true);
    showNoCamera(false);
    StateChange(CurrentState);
}

void WebcamView::hideAll() {
    show(StartButton, false);
    hideControls();
}

void WebcamView::StateChange(VideoChatStates state) {
    hideAll();
    // Set before the branches, since later callbacks compare against the state being rendered.
    CurrentState = state;
    viewDispatcher().dispatch(REMOVE_SPECTRUM_PREFAB_EVENT);
    switch (state) {
        // Start is offered to everyone here, whereas webcam_waiting offers it to the named singer
        // alone.
        case VideoChatStates::waiting:
            webcamMode = WebcamMode::Empty;
            initMode = InitMode::Ready;
            show(StartButton, true);
            StopWebcam();
            break;
        case VideoChatStates::webcam_start_success:
            rewatchTries_ = 0;
            renderLive();
            break;
        case VideoChatStates::webcam_stop:
        case VideoChatStates::webcam_stop_success:
            webcamMode = WebcamMode::Empty;
            StopWebcam();
            break;
        case VideoChatStates::webcam_waiting:
            renderWaiting();
            break;
        // The call and webcamMode stay as they were; just the controls are hidden.
        case VideoChatStates::error:
            // A refused start: Start works again once a state shows it.
            initMode = InitMode::Ready;
            break;
        // Nothing is shown while a start is under way, and initMode keeps whatever
        // StartWebcamClick set.
        case VideoChatStates::initialize:
        case VideoChatStates::webcam_start:
            break;
    }
}

void WebcamView::renderLive() {
    const WebcamItem& item = stage();
    // Remembered so that StageItemUpdated can tell a new singer from a change by the same one.
    renderedSinger_ = text(item.UserKey);
    initMode = InitMode::Ready;
    // The toggles mean off when on: an item with Audio true leaves the microphone toggle unset.
    setToggle(RemoteMicButton.get(), !item.Audio);
    setToggle(RemoteVideoButton.get(), !item.Video);
    show(RemoteMicButton, true);
    show(RemoteVideoButton, true);
    const bool singer = isSinger();
    // Must precede setting the own toggles below, whose handlers branch on this mode.
    webcamMode = singer ? WebcamMode::Sender : WebcamMode::Viewer;
    if (renderedSinger_.empty()) {
        log::warning("WebcamView:: a live stage without a singer; no call");
    } else if (singer && callFactory.get()) {
        // Through the library's readiness: a singer who enters a live stage
        // never clicked Start in this view.
        const bool video = item.Video;
        const bool audio = item.Audio;
        // The flags are captured by value because the stage item may have changed by the time the
        // library answers.
        callFactory.get()->ensureInit([this, video, audio] { SendWebcam(video, audio); },
                                      [this](const std::string& e) { OnCallFactoryFailed(e); });
    } else if (singer) {
        SendWebcam(item.Video, item.Audio);
    } else {
        ViewWebcamClick();
    }
    show(micButton, true);
    setToggle(micButton.get(), !item.Audio);
    show(videoButton, true);
    setToggle(videoButton.get(), !item.Video);
    if (!singer) {
        show(volumePanel.get(), true);
    }
    // The connection number follows the name: Ann on connection 7 reads "Ann 7".
    nameLine(capped(text(item.UserName), kNameBytes) + " " + std::to_string(connectionId));
    // A host may stop someone else's stage, so the button is not tied to sending.
    show(StopButton, isHost() || singer);
}

void WebcamView::renderWaiting() {
    webcamMode = WebcamMode::Empty;
    initMode = InitMode::Ready;
    const WebcamItem& item = stage();
    nameLine("waiting for " + capped(text(item.UserName), kNameBytes) + " ");
    show(StartButton, isSinger());
    StopWebcam();
}

void WebcamView::StartWebcamClick() {
    // One start at a time: further clicks are ignored until a failure, a refusal or a rendered
    // stage state sets Ready again.
    if (initMode != InitMode::Ready) {
        return;
    }
    show(StartButton, false);
    initMode = InitMode::EnsureInit;
    // The start is judged once the platform has answered the permission requests.
    startRoutine([](WebcamView& view) -> engine::Routine {
        // The view comes in as a parameter rather than a capture: the closure is a temporary, gone
        // once the routine suspends, while parameters live on in the routine's frame.
        co_await view.startRoutine(
            WebcamHelper::RequestPermissions(view, view.permissions, true, true));
        if (!view.callFactory.get()) {
            view.OnCallFactoryFailed("no video-call library");
            co_return;
        }
        view.callFactory.get()->ensureInit(
            [&view] { view.OnCallFactoryReady(); },
            [&view](const std::string& e) { view.OnCallFactoryFailed(e); });
    }(*this));
}

void WebcamView::OnCallFactoryReady() {
    // Checked here because the routine carries on whatever the user answered.
    if (!WebcamHelper::HasAudioPermission(permissions.get()) ||
        !WebcamHelper::HasVideoPermission(permissions.get())) {
        log::warning("WebcamView:: camera or microphone permission refused");
        initMode = InitMode::Ready;
        message(std::string(PERMISSION_REFUSED));
        // Rendering the same state again brings back the Start button that the click hid. initMode
        // is already Ready, so the next click gets through.
        StateChange(CurrentState);
        return;
    }
    std::string camera;
    if (deviceSettings.get()) {
        camera = deviceSettings->get(WebcamHelper::PREF_VIDEODEVICE).value_or("");
    }
    // The saved camera wins if it still exists, otherwise the library's default is taken. If that
    // is empty too, the start goes ahead with sound alone.
    if (!WebcamHelper::IsVideoDeviceExist(*callFactory.get(), camera)) {
        camera = callFactory.get()->defaultVideoDevice();
    }
    const bool video = !camera.empty();
    mediaConfig.video = video;
    // The device name is kept here because the event carries just the two flags.
    mediaConfig.videoDeviceName = camera;
    log::info(std::string("WebcamView:: start with ") +
              (video ? "camera " + capped(camera, kNameBytes) : std::string("no camera")));
    WebcamItem item;
    item.Video = video;
    item.Audio = true;
    // No call is opened yet. initMode stays EnsureInit until the stage answers with a state.
    viewDispatcher().dispatch(WEBCAM_START_EVENT, item);
}

void WebcamView::OnCallFactoryFailed(const std::string& error) {
    // Capping also strips line breaks, so the library's text stays on one log line.
    log::warning("WebcamView:: the video-call library failed: " + capped(error, kErrorBytes));
    message(FailureMessage(error));
    initMode = InitMode::Ready;
}

void WebcamView::ViewWebcamClick() {
    if (!callFactory.get()) {
        OnCallViewWebcamFactoryFailed("no video-call library");
        return;
    }
    callFactory.get()->ensureInit(
        [this] { OnCallViewWebcamFactoryReady(); },
        [this](const std::string& e) { OnCallViewWebcamFactoryFailed(e); });
}

void WebcamView::OnCallViewWebcamFactoryReady() {
    ViewWebcam();
}

// Unlike OnCallFactoryFailed this leaves initMode alone, as watching is not a start.
void WebcamView::OnCallViewWebcamFactoryFailed(const std::string& error) {
    log::warning("WebcamView:: the video-call library failed: " + capped(error, kErrorBytes));
    message(FailureMessage(error));
}

void WebcamView::StopWebcamClick() {
    // Tested again at the click, since the roles may have changed after the button was shown.
    if (isHost() || isSinger()) {
        viewDispatcher().dispatch(WEBCAM_STOP_EVENT);
    }
}

bool WebcamView::IsSpamer() {
    const double t = now();
    // A refused click does not move the stamp, so the wait runs from the last accepted one: after
    // a click at 10.0, clicks at 12.0 and 13.0 are refused and one at 13.1 passes. The first click
    // finds no stamp and passes.
    if (LastClickTimeSpan && t - *LastClickTimeSpan <= CLICK_GUARD_SECONDS) {
        return true;
    }
    LastClickTimeSpan = t;
    return false;
}

void WebcamView::UpdateWebcamClick(bool video) {
    // Swallows the change that the rollback below causes itself; without it the rollback would
    // count as another click.
    if (SkipOnChange) {
        SkipOnChange = false;
        return;
    }
    if (IsSpamer()) {
        SkipOnChange = true;
        viewDispatcher().dispatch(ClickSendNotiEvent, std::string(SLOW_DOWN));
        if (auto* t = videoButton.get()) {
            // video is the toggle's value negated, so setting it restores the old position:
            // switched on gives false, and false switches it off again.
            t->setIsOn(video);
        }
        return;
    }
    if (webcamMode == WebcamMode::Sender) {
        // The call ends first. When the update is confirmed, RemoteWebcamUpdated finds no call and
        // opens one with the new flags.
        StopWebcam();
        WebcamItem item;
        // Taken from the stage item so that this update changes the picture alone.
        item.Audio = stage().Audio;
        item.Video = video;
        viewDispatcher().dispatch(WEBCAM_UPDATE_EVENT, item);
        return;
    }
    // A viewer's choice stays in this view and raises no event; toggle on means the picture is not
    // wanted.
    viewerDontWantViewWebcam = videoButton.get() != nullptr && videoButton->isOn();
}

void WebcamView::UpdateMicClick(bool audio) {
    if (webcamMode == WebcamMode::Sender) {
        // Muting acts on the running call, so unlike a video change it needs no new one.
        MuteUnMuteMic(!audio);
        WebcamItem item;
        item.Audio = audio;
        item.Video = stage().Video;
        viewDispatcher().dispatch(WEBCAM_UPDATE_EVENT, item);
        return;
    }
    if (!HasCall()) {
        return;
    }
    // For a viewer the microphone toggle silences playback by moving the slider, which leaves
    // OnVolumeChanged as the one place that sets the call's volume.
    if (auto* s = volumeSlider.get()) {
        s->setValue(!audio ? 0.0F : 1.0F);
    }
}

void WebcamView::MuteUnMuteMic(bool mute) {
    if (!HasCall()) {
        return;
    }
    // Recorded so that OnOffVideo reopens the call with the same sound choice.
    mediaConfig.audio = !mute;
    Call()->setMute(mute);
}

void WebcamView::OnVolumeChanged(float volume) {
    if (!HasCall()) {
        return;
    }
    Call()->setVolume(volume, connectionId);
    // Keeps the toggle in step with the slider: volume 0 sets it, 0.4 clears it.
    setToggle(micButton.get(), volume <= 0);
}

void WebcamView::RemoteWebcamUpdated() {
    // Hidden before the state test, so outside a live stage they stay hidden.
    show(RemoteMicButton, false);
    show(RemoteVideoButton, false);
    if (CurrentState != VideoChatStates::webcam_start_success) {
        return;
    }
    const WebcamItem& item = stage();
    // A call is opened just when none is running and the singer offers picture or sound; with both
    // off there is nothing to open.
    if (webcamMode == WebcamMode::Viewer && !HasCall() && (item.Video || item.Audio)) {
        ViewWebcam();
    } else if (webcamMode == WebcamMode::Sender && !HasCall() && (item.Video || item.Audio)) {
        SendWebcam(item.Video, item.Audio);
    }
    setToggle(RemoteMicButton.get(), !item.Audio);
    setToggle(RemoteVideoButton.get(), !item.Video);
    show(RemoteMicButton, true);
    show(RemoteVideoButton, true);
}

bool WebcamView::StageItemUpdated() {
    // Changes by the same singer end here; their confirmed updates arrive through
    // RemoteWebcamUpdated.
    if (CurrentState != VideoChatStates::webcam_start_success ||
        text(stage().UserKey) == renderedSinger_) {
        return false;
    }
    log::info("WebcamView:: another singer on the live stage");
    // The old call goes before the new render because the address contains the singer's key.
    StopWebcam();
    for (ui::Toggle* t : {videoButton.get(), micButton.get()}) {
        if (t != nullptr) {
            // Set silently, because the click handlers would still act in the role held under the
            // previous singer.
            t->setIsOnWithoutNotify(false);
        }
    }
    viewerDontWantViewWebcam = false;
    StateChange(VideoChatStates::webcam_start_success);
    clockDue_ = true;
    return true;
}

void WebcamView::OnOffVideo(bool video) {
    if (HasCall()) {
        StopWebcam();
    }
    SendWebcam(video, mediaConfig.audio);
}

void WebcamView::UpdateTimmer(std::int32_t seconds) {
    if (auto* t = TimmerText.get()) {
        t->setText(CountdownText(seconds));
    }
}

void WebcamView::CleanUp() {
    StopWebcam();
}

void WebcamView::onUpdate() {
    if (clockDue_) {
        // Cleared whether or not the clock starts, so a stage that has left the live state by this
        // frame drops the request.
        clockDue_ = false;
        if (countDownClockModel.get() && CurrentState == VideoChatStates::webcam_start_success) {
            countDownClockModel->Start();
        }
    }
    call_.Update();
}

std::string WebcamView::CallAddress() const {
    // Singer and viewers build the same address from shared data: room 12 with singer u7 gives
    // qr_12_u7. A new singer therefore means a new address.
    return "qr_" + text(RoomItem.RoomID) + "_" + text(stage().UserKey);
}

double WebcamView::now() const {
    const engine::Scene* s = scene();
    // Without a scene the time stands at 0, so after one accepted click IsSpamer refuses the
    // following ones.
    return s != nullptr ? s->clock().realtimeSinceStartup() : 0.0;
}

void WebcamView::setToggle(ui::Toggle* toggle, bool on) {
    if (toggle != nullptr) {
        toggle->setIsOn(on);
    }
}

void WebcamView::message(std::string line) {
    common::MessageItem item;
    item.Message = std::move(line);
    viewDispatcher().dispatch(MESSAGE_EVENT, item);
}

}  // namespace quorva::videochat
