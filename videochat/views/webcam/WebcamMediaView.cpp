/*
 * Runs the stage's call according to the room state. StateChange picks the mode and, through join
 * and Setup, makes a call as sender or viewer, or ends it. onUpdate drives the call, and its
 * events come back to Call_CallEvent, which draws the singer's frames and stops the call when the
 * singer's connection ends. The mode, config and the connection ids are shared by all these steps,
 * so the mode is set before a call is made.
 */
#include "videochat/views/webcam/WebcamMediaView.h"

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/RichText.h"

namespace quorva::videochat {
namespace {

using videocall::CallEventKind;

std::string text(const json::Text& t) {
    return t.value_or(std::string());
}

}  // namespace

void WebcamMediaView::Init() {
    // The configuration is filled before StateChange below, because entering webcam_start_success
    // makes a call with it.
    config.audio = true;
    config.video = true;
    config.videoDeviceName = callFactory.get() ? callFactory.get()->defaultVideoDevice() : "";
    config.maxWidth = 32;
    config.maxHeight = 24;
    config.idealWidth = 32;
    config.idealHeight = 24;
    wireControls(false);
    StateChange(CurrentState);
}

void WebcamMediaView::StateChange(VideoChatStates state) {
    // Everything is hidden first, so a state only has to show the controls it needs.
    hideControls();
    CurrentState = state;
    if (auto* t = StateText.get()) {
        t->setText(std::string(fsm::enumName(state)));
    }
    // Removed on each change and added again only at the end of webcam_start_success, so entering
    // that state twice does not leave two.
    viewDispatcher().dispatch(REMOVE_SPECTRUM_PREFAB_EVENT);
    const WebcamItem& item = stage();
    switch (state) {
        case VideoChatStates::waiting:
        case VideoChatStates::webcam_stop:
        case VideoChatStates::webcam_stop_success:
            webcamMode = WebcamMode::Empty;
            StopWebcam();
            break;
        case VideoChatStates::webcam_waiting:
            webcamMode = WebcamMode::Empty;
            nameLine("waiting for " + text(item.UserName) + " ");
            StopWebcam();
            break;
        case VideoChatStates::webcam_start_success:
            if (auto* t = RemoteMicButton.get()) {
                // The toggles are on when the medium is off: Audio true gives isOn false.
                t->setIsOn(!item.Audio);
            }
            if (auto* t = RemoteVideoButton.get()) {
                t->setIsOn(!item.Video);
            }
            show(RemoteMicButton, true);
            show(RemoteVideoButton, true);
            nameLine(text(item.UserName) + " " + std::to_string(connectionId));
            show(StopButton, isHost() || isSinger());
            if (isSinger()) {
                // Set before the call is made, as fromSinger reads the mode to decide whether
                // frames without a connection id belong to the singer.
                webcamMode = WebcamMode::Sender;
                SendWebcam(true, true);
                show(micButton, true);
                show(videoButton, true);
                if (auto* t = micButton.get()) {
                    t->setIsOn(false);
                }
                if (auto* t = videoButton.get()) {
                    t->setIsOn(false);
                }
            } else {
                webcamMode = WebcamMode::Viewer;
                ViewWebcam();
                show(volumePanel.get(), true);
            }
            viewDispatcher().dispatch(ADD_SPECTRUM_PREFAB_EVENT);
            break;
        // Other states leave the mode and a live call as they are; only the controls, the state
        // text and the spectrum have changed.
        default:
            break;
    }
}

void WebcamMediaView::StartWebcamClick() {
    if (callFactory.get()) {
        // The start event goes out only from the ready callback, so the room is not told of a
        // start while the library is still loading or has failed.
        callFactory.get()->ensureInit([this] { OnCallFactoryReady(); },
                                      [this](const std::string& e) { OnCallFactoryFailed(e); });
    }
}

void WebcamMediaView::OnCallFactoryReady() {
    WebcamItem item;
    item.Video = true;
    item.Audio = true;
    viewDispatcher().dispatch(WEBCAM_START_EVENT, item);
}

void WebcamMediaView::OnCallFactoryFailed(const std::string& error) {
    log::warning("WebcamMediaView:: the video-call library failed: " + error.substr(0, 200));
}

void WebcamMediaView::StopWebcamClick() {
    viewDispatcher().dispatch(WEBCAM_STOP_EVENT);
}

// Only the sender may change the video. A live call keeps the media it was made with, so it is
// ended here, and RemoteWebcamUpdated makes a new one from the stage item if video or audio is on
// there.
void WebcamMediaView::UpdateWebcamClick(bool video) {
    if (webcamMode != WebcamMode::Sender) {
        return;
    }
    StopWebcam();
    WebcamItem item;
    // The click changes the video alone, so the audio flag is carried over from the stage.
    item.Audio = stage().Audio;
    item.Video = video;
    viewDispatcher().dispatch(WEBCAM_UPDATE_EVENT, item);
}

void WebcamMediaView::UpdateMicClick(bool audio) {
    // Muting works on the live call, so unlike a video change it needs no new one. It applies in
    // any mode, while the event is sent by the sender only.
    MuteUnMuteMic(!audio);
    if (webcamMode == WebcamMode::Sender) {
        WebcamItem item;
        item.Audio = audio;
        item.Video = stage().Video;
        viewDispatcher().dispatch(WEBCAM_UPDATE_EVENT, item);
    }
}

void WebcamMediaView::OnVolumeChanged(float volume) {
    if (HasCall()) {
        // connectionId is the source of the last singer frame drawn, so the volume applies to that
        // connection.
        Call()->setVolume(volume, connectionId);
    }
}

void WebcamMediaView::MuteUnMuteMic(bool mute) {
    if (HasCall()) {
        // Remembered so that OnOffVideo makes its next call with the same microphone setting.
        config.audio = !mute;
        Call()->setMute(mute);
    }
}

void WebcamMediaView::Setup(bool conference) {
    // A live call is never replaced here; whoever wants other media has to stop it first.
    if (HasCall() || !callFactory.get()) {
        return;
    }
    // The result is not passed on, so join asks HasCall() again afterwards. The handler holds a
    // bare pointer to this view and must not outlive it; ending the call removes it.
    call_.Make(*callFactory.get(), ServerConfigItem, text(MainUserItem.UserKey), conference, config,
               [this](videocall::ICall& sender, const videocall::CallEvent& e) {
                   Call_CallEvent(sender, e);
               });
}

void WebcamMediaView::SendWebcam(bool video, bool audio) {
    join(video, audio);
}

void WebcamMediaView::ViewWebcam() {
    join(false, false);
}

// Makes the call with this media when there is none, and listens at the
// stage's address.
void WebcamMediaView::join(bool video, bool audio) {
    // Both flags count only when a call is made; with one already live they are ignored and just
    // the listening is repeated.
    if (!HasCall()) {
        config.video = video;
        config.audio = audio;
        Setup(true);
        if (!HasCall()) {
            return;
        }
    }
    // Built from the singer's key, not the player's own, so singer and viewers arrive at the same
    // address: room 7 and key ab give qr_7_ab.
    Call()->listen("qr_" + text(RoomItem.RoomID) + "_" + text(stage().UserKey));
}

void WebcamMediaView::StopWebcam() {
    if (!HasCall()) {
        return;
    }
    call_.End();
    // Without this the last frame would stay on the image after the call is gone.
    if (auto* image = uLocalVideoImage.get()) {
        image->setTexture(nullptr);
    }
}

void WebcamMediaView::OnOffVideo(bool video) {
    // The old call has to go first, since join would ignore the new video flag while it is live.
    if (HasCall()) {
        StopWebcam();
    }
    SendWebcam(video, config.audio);
}

void WebcamMediaView::UpdateLocalTexture(const videocall::VideoFrame* frame,
                                         videocall::PixelFormat) {
    ui::RawImage* image = uLocalVideoImage.get();
    if (image == nullptr) {
        return;
    }
    // A null frame clears and hides the image; the next frame that yields a texture shows it
    // again.
    if (frame == nullptr) {
        image->setTexture(nullptr);
        image->gameObject().setActive(false);
        return;
    }
    // Taken by reference so that copyFrame works on the member itself and the texture is kept from
    // one frame to the next.
    std::shared_ptr<render::FrameTexture>& texture = mLocalVideoTexture;
    if (callFactory.get()) {
        callFactory.get()->copyFrame(*frame, texture);
    }
    if (texture) {
        image->setTexture(texture);
        image->gameObject().setActive(true);
    }
}

void WebcamMediaView::RemoteWebcamUpdated() {
    // Hidden before the state test, so outside webcam_start_success they stay hidden.
    show(RemoteMicButton, false);
    show(RemoteVideoButton, false);
    if (CurrentState != VideoChatStates::webcam_start_success) {
        return;
    }
    const WebcamItem& item = stage();
    // Makes up for a call ended by UpdateWebcamClick or by the singer's connection closing. With
    // video and audio both off no call is made; a sender with only audio on gets SendWebcam(false,
    // true).
    if (!HasCall() && (item.Video || item.Audio)) {
        if (webcamMode == WebcamMode::Viewer) {
            ViewWebcam();
        } else if (webcamMode == WebcamMode::Sender) {
            SendWebcam(item.Video, item.Audio);
        }
    }
    if (auto* t = RemoteMicButton.get()) {
        t->setIsOn(!item.Audio);
    }
    if (auto* t = RemoteVideoButton.get()) {
        t->setIsOn(!item.Video);
    }
    show(RemoteMicButton, true);
    show(RemoteVideoButton, true);
}

void WebcamMediaView::UpdateTimmer(std::int32_t seconds) {
    if (auto* t = TimmerText.get()) {
        t->setText(WebcamView::CountdownText(seconds));
    }
}

void WebcamMediaView::CleanUp() {
    StopWebcam();
}

bool WebcamMediaView::fromSinger(videocall::ConnectionId id) const {
    return call_.FromSinger(id, webcamMode == WebcamMode::Sender, text(stage().UserKey));
}

void WebcamMediaView::Call_CallEvent(videocall::ICall& sender, const videocall::CallEvent& event) {
    // Drops events from a call that is no longer the current one. After an End, Call() is null and
    // matches no sender.
    if (&sender != Call()) {
        return;
    }
    switch (event.kind) {
        case CallEventKind::CallAccepted:
            // Recorded before the test below, which looks the connection up by its key.
            call_.Accepted(event.connection, event.userKey);
            if (fromSinger(event.connection)) {
                mRemoteUserId = event.connection;
            }
            return;
        case CallEventKind::CallEnded:
            call_.Ended(event.connection);
            // Only the singer's connection ends the call; another viewer leaving just loses its
            // entry. A stop from here may run inside the call's own update, which WebcamCall
            // allows for.
            if (CurrentState == VideoChatStates::webcam_start_success &&
                event.connection == mRemoteUserId) {
                StopWebcam();
            }
            return;
        case CallEventKind::FrameUpdate:
            // Frames from other connections are not drawn. For the sender's own camera the id is
            // kInvalidConnection, and both ids below then take that value.
            if (!fromSinger(event.connection)) {
                return;
            }
            mRemoteUserId = event.connection;
            connectionId = event.connection;
            nameLine(text(stage().UserName) + " " + std::to_string(connectionId));
            UpdateLocalTexture(event.frame.get(), event.format);
            return;
        default:
            return;
    }
}

void WebcamMediaView::onUpdate() {
    // Does nothing without a live call, so it can run on each update whatever the state.
    call_.Update();
}

}  // namespace quorva::videochat
