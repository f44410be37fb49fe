// The call side of WebcamView: making, listening, ending, the call's events
// and the drawing of frames.
#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/ImageTexture.h"
#include "videochat/views/webcam/WebcamView.h"

namespace quorva::videochat {
namespace {

using videocall::CallEventKind;

// An unset text becomes an empty string, so callers can pass keys and names on without testing
// them first.
std::string text(const json::Text& t) {
    return t.value_or(std::string());
}

}  // namespace

// Returns no result: callers test HasCall() afterwards. mediaConfig must be filled in before this
// runs, because it is handed over when the call is made.
void WebcamView::Setup(bool conference) {
    if (HasCall()) {
        log::info("WebcamView:: a call is live; not made again");
        return;
    }
    if (!callFactory.get()) {
        log::warning("WebcamView:: no video-call library");
        return;
    }
    // The handler captures this, so the view has to outlive any event the call may still raise.
    if (!call_.Make(*callFactory.get(), ServerConfigItem, text(MainUserItem.UserKey), conference,
                    mediaConfig, [this](videocall::ICall& sender, const videocall::CallEvent& e) {
                        Call_CallEvent(sender, e);
                    })) {
        log::warning("WebcamView:: the library made no call");
        message(std::string(CALL_FAILED));
    }
}

// The video and audio choice is stored only when no call is live. With a live call both arguments
// are ignored and the existing call just listens again.
void WebcamView::SendWebcam(bool video, bool audio) {
    if (!HasCall()) {
        mediaConfig.video = video;
        mediaConfig.audio = audio;
        Setup(true);
        if (!HasCall()) {
            return;
        }
    }
    Call()->listen(CallAddress());
}

// Watching needs the started state and Viewer mode. A new call gets both media flags off, since a
// viewer sends nothing.
void WebcamView::ViewWebcam() {
    if (CurrentState != VideoChatStates::webcam_start_success || webcamMode != WebcamMode::Viewer) {
        log::info("WebcamView:: not watching in mode " +
                  std::to_string(static_cast<int>(webcamMode)));
        return;
    }
    if (!HasCall()) {
        mediaConfig.video = false;
        mediaConfig.audio = false;
        Setup(true);
        if (!HasCall()) {
            return;
        }
    }
    Call()->listen(CallAddress());
}

void WebcamView::StopWebcam() {
    if (!HasCall()) {
        return;
    }
    call_.End();
    // Cleared so that a later end event for the old connection no longer matches in onCallEnded.
    // connectionId keeps its last value.
    mRemoteUserId = videocall::kInvalidConnection;
    showNoCamera(false);
}

bool WebcamView::fromSinger(videocall::ConnectionId id) const {
    return call_.FromSinger(id, webcamMode == WebcamMode::Sender, text(stage().UserKey));
}

void WebcamView::Call_CallEvent(videocall::ICall& sender, const videocall::CallEvent& event) {
    // Senders are compared by address, so only the current call can change the view's state.
    if (&sender != Call()) {
        return;  // an event of a call already ended
    }
    switch (event.kind) {
        case CallEventKind::CallAccepted:
            // Must come before fromSinger, which asks call_ about this same connection.
            call_.Accepted(event.connection, event.userKey);
            if (!fromSinger(event.connection)) {
                log::info("WebcamView:: a connection that is not the singer's, left undrawn");
                return;
            }
            // A singer's connection without tracks is not taken as the remote one here; onFrame
            // does that when its first frame arrives.
            if (sender.hasAudioTrack(event.connection) || sender.hasVideoTrack(event.connection)) {
                mRemoteUserId = event.connection;
                connectionId = event.connection;
                sender.setVolume(volumeSlider ? volumeSlider->value() : 1.0, connectionId);
            }
            return;
        case CallEventKind::CallEnded:
            onCallEnded(event.connection);
            return;
        case CallEventKind::FrameUpdate:
            onFrame(event);
            return;
        case CallEventKind::DataMessage:
            return;
        default:
            log::info("WebcamView:: call " + std::string(videocall::callEventName(event.kind)) +
                      (event.text.empty() ? "" : ": " + event.text.substr(0, 200)));
            return;
    }
}

void WebcamView::onCallEnded(videocall::ConnectionId id) {
    // Done for every connection, before the filter below, so that call_ also drops those that were
    // never drawn.
    call_.Ended(id);
    if (CurrentState != VideoChatStates::webcam_start_success || id != mRemoteUserId) {
        return;
    }
    const bool viewer = webcamMode == WebcamMode::Viewer;
    StopWebcam();
    // Tested before the increment: were the limit 3, ends at counts 0, 1 and 2 would each schedule
    // a retry and the next would not.
    if (!viewer || rewatchTries_ >= REWATCH_TRIES) {
        return;
    }
    ++rewatchTries_;
    log::info("WebcamView:: the singer's connection ended; watching again in 2 s");
    // State, mode and call are tested again after the delay, as the user may have left, switched
    // mode or started a new call meanwhile.
    invoke(
        [this] {
            if (CurrentState == VideoChatStates::webcam_start_success &&
                webcamMode == WebcamMode::Viewer && !HasCall()) {
                ViewWebcam();
            }
        },
        REWATCH_SECONDS);
}

void WebcamView::onFrame(const videocall::CallEvent& event) {
    if (!fromSinger(event.connection)) {
        return;
    }
    mRemoteUserId = event.connection;
    // mRemoteUserId takes even the invalid id, while connectionId keeps the last real connection.
    if (event.connection != videocall::kInvalidConnection) {
        connectionId = event.connection;
    }
    nameLine(text(stage().UserName).substr(0, 120));
    // The viewer has turned the picture off: the placeholder replaces it, but the call goes on.
    if (webcamMode == WebcamMode::Viewer && viewerDontWantViewWebcam) {
        showNoCamera(false);
        return;
    }
    UpdateLocalTexture(event.frame.get(), event.format);
}

void WebcamView::UpdateLocalTexture(const videocall::VideoFrame* frame, videocall::PixelFormat) {
    ui::RawImage* image = uLocalVideoImage.get();
    if (image == nullptr) {
        return;
    }
    if (frame == nullptr) {
        showNoCamera(true);
        return;
    }
    // A reference to the member, so a texture set through it stays for the next frame.
    std::shared_ptr<render::FrameTexture>& texture = mLocalVideoTexture;
    if (callFactory.get()) {
        callFactory.get()->copyFrame(*frame, texture);
    }
    if (!texture) {
        return;
    }
    image->setTexture(texture);
    // An earlier null frame may have deactivated the image through showNoCamera(true).
    if (!image->gameObject().activeSelf()) {
        image->gameObject().setActive(true);
    }
    // Half a turn about x flips the frame vertically; showNoCamera sets the angles back to zero
    // for the placeholder.
    image->gameObject().setLocalEulerAngles({180, 0, 0});
}

void WebcamView::showNoCamera(bool hide) {
    ui::RawImage* image = uLocalVideoImage.get();
    if (image == nullptr) {
        return;
    }
    image->setTexture(noCameraPicture());
    image->gameObject().setLocalEulerAngles({0, 0, 0});
    if (hide) {
        image->gameObject().setActive(false);
    }
}

// Built on first use and kept in noCamera_, so a sprite assigned later has no effect once a
// picture is held.
std::shared_ptr<const ui::Texture> WebcamView::noCameraPicture() {
    if (noCamera_ || !uNoCameraTexture) {
        return noCamera_;
    }
    const ui::Sprite& s = *uNoCameraTexture;
    const auto* sheet = dynamic_cast<const render::ImageTexture*>(s.texture.get());
    const auto held = sheet ? sheet->pixels() : nullptr;
    // Without readable pixels nothing can be cut out, so the sprite's whole texture serves
    // instead.
    if (held == nullptr) {
        noCamera_ = s.texture;
        return noCamera_;
    }
    // The sprite's part of its sheet (rect y counts from the bottom).
    const image::Image& from = *held;
    // Width and height are clamped first because the limits for x and top depend on them; this
    // keeps each upper limit at zero or more and the copy inside the sheet.
    const int w = std::clamp(static_cast<int>(s.rect.width), 0, from.width);
    const int h = std::clamp(static_cast<int>(s.rect.height), 0, from.height);
    const int x = std::clamp(static_cast<int>(s.rect.x), 0, from.width - w);
    // Turns the bottom-based y into a top row: with a sheet 100 high, y 10 and height 30, top is
    // 60, so rows 60 to 89 are copied.
    const int top = std::clamp(from.height - static_cast<int>(s.rect.y) - h, 0, from.height - h);
    image::Image part;
    part.width = w;
    part.height = h;
    part.pixels.resize(static_cast<std::size_t>(w) * h * 4);
    for (int row = 0; row < h; ++row) {
        // Four bytes per pixel: with a sheet 200 wide, top 60 and x 5, row 0 starts at byte (60 *
        // 200 + 5) * 4 = 48020.
        const auto* src =
            from.pixels.data() + (static_cast<std::size_t>(top + row) * from.width + x) * 4;
        std::copy(src, src + static_cast<std::size_t>(w) * 4,
                  part.pixels.begin() + static_cast<std::ptrdiff_t>(row) * w * 4);
    }
    noCamera_ = std::make_shared<render::ImageTexture>(s.name, std::move(part));
    return noCamera_;
}

}  // namespace quorva::videochat
