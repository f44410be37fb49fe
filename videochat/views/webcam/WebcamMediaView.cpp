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

template <class C>
void show(const engine::Ref<C>& ref, bool on) {
    if (C* c = ref.get()) {
        c->gameObject().setActive(on);
    }
}

void show(engine::GameObject* object, bool on) {
    if (object != nullptr) {
        object->setActive(on);
    }
}

}  // namespace

void WebcamMediaView::Init() {
    config.audio = true;
    config.video = true;
    config.videoDeviceName = callFactory.get() ? callFactory.get()->defaultVideoDevice() : "";
    config.maxWidth = 32;
    config.maxHeight = 24;
    config.idealWidth = 32;
    config.idealHeight = 24;
    if (!wired_) {
        wired_ = true;
        if (auto* b = StartButton.get()) {
            b->onClick.add([this] { StartWebcamClick(); });
        }
        if (auto* b = StopButton.get()) {
            b->onClick.add([this] { StopWebcamClick(); });
            b->gameObject().setActive(false);
        }
        if (auto* t = videoButton.get()) {
            t->onValueChanged.add([this](bool on) { UpdateWebcamClick(!on); });
        }
        if (auto* t = micButton.get()) {
            t->onValueChanged.add([this](bool on) { UpdateMicClick(!on); });
        }
        if (auto* s = volumeSlider.get()) {
            s->onValueChanged().add([this](float v) { OnVolumeChanged(v); });
            s->setValue(1.0F);
        }
    }
    StateChange(CurrentState);
}

void WebcamMediaView::hideAll() {
    show(StopButton, false);
    show(videoButton, false);
    show(micButton, false);
    show(RemoteVideoButton, false);
    show(RemoteMicButton, false);
    show(volumePanel.get(), false);
    nameLine("");
}

void WebcamMediaView::StateChange(VideoChatStates state) {
    hideAll();
    CurrentState = state;
    if (auto* t = StateText.get()) {
        t->setText(std::string(fsm::enumName(state)));
    }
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
        default:
            break;
    }
}

void WebcamMediaView::StartWebcamClick() {
    if (callFactory.get()) {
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

void WebcamMediaView::UpdateWebcamClick(bool video) {
    if (webcamMode != WebcamMode::Sender) {
        return;
    }
    StopWebcam();
    WebcamItem item;
    item.Audio = stage().Audio;
    item.Video = video;
    viewDispatcher().dispatch(WEBCAM_UPDATE_EVENT, item);
}

void WebcamMediaView::UpdateMicClick(bool audio) {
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
        Call()->setVolume(volume, connectionId);
    }
}

void WebcamMediaView::MuteUnMuteMic(bool mute) {
    if (HasCall()) {
        config.audio = !mute;
        Call()->setMute(mute);
    }
}

void WebcamMediaView::Setup(bool conference) {
    if (HasCall() || !callFactory.get()) {
        return;
    }
    videocall::NetworkConfig network;
    const std::string pass = text(ServerConfigItem.TurnPass);
    if (!pass.empty()) {
        log::addSecret(pass);
    }
    network.relays.push_back(
        {"turn:" + text(ServerConfigItem.TurnUrl), text(ServerConfigItem.TurnUser), pass});
    network.signalingUrl =
        "wss://" + text(ServerConfigItem.SignalUrl) + "/" + text(ServerConfigItem.SignalAppName);
    network.conference = conference;
    network.userKey = text(MainUserItem.UserKey);
    auto call = callFactory.get()->createCall(network);
    if (!call) {
        return;
    }
    mCall = std::shared_ptr<videocall::ICall>(std::move(call));
    peers_.clear();
    handlerId_ =
        Call()->addEventHandler([this](videocall::ICall& sender, const videocall::CallEvent& e) {
            Call_CallEvent(sender, e);
        });
    Call()->configure(config);
}

void WebcamMediaView::SendWebcam(bool video, bool audio) {
    if (!HasCall()) {
        config.video = video;
        config.audio = audio;
        Setup(true);
        if (!HasCall()) {
            return;
        }
    }
    Call()->listen("qr_" + text(RoomItem.RoomID) + "_" + text(stage().UserKey));
}

void WebcamMediaView::ViewWebcam() {
    if (!HasCall()) {
        config.video = false;
        config.audio = false;
        Setup(true);
        if (!HasCall()) {
            return;
        }
    }
    Call()->listen("qr_" + text(RoomItem.RoomID) + "_" + text(stage().UserKey));
}

void WebcamMediaView::StopWebcam() {
    if (!HasCall()) {
        return;
    }
    std::shared_ptr<videocall::ICall> call = mCall;
    mCall = nullptr;
    call->removeEventHandler(handlerId_);
    call->dispose();
    if (updating_) {
        retired_ = std::move(call);
    }
    peers_.clear();
    if (auto* image = uLocalVideoImage.get()) {
        image->setTexture(nullptr);
    }
}

void WebcamMediaView::OnOffVideo(bool video) {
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
    if (frame == nullptr) {
        image->setTexture(nullptr);
        image->gameObject().setActive(false);
        return;
    }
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
    show(RemoteMicButton, false);
    show(RemoteVideoButton, false);
    if (CurrentState != VideoChatStates::webcam_start_success) {
        return;
    }
    const WebcamItem& item = stage();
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
    if (id == videocall::kInvalidConnection) {
        return webcamMode == WebcamMode::Sender;
    }
    const auto it = peers_.find(id);
    const std::string singer = text(stage().UserKey);
    return it != peers_.end() && !singer.empty() && it->second == singer;
}

void WebcamMediaView::Call_CallEvent(videocall::ICall& sender, const videocall::CallEvent& event) {
    if (&sender != Call()) {
        return;
    }
    switch (event.kind) {
        case CallEventKind::CallAccepted:
            peers_[event.connection] = event.userKey;
            if (fromSinger(event.connection)) {
                mRemoteUserId = event.connection;
            }
            return;
        case CallEventKind::CallEnded:
            peers_.erase(event.connection);
            if (CurrentState == VideoChatStates::webcam_start_success &&
                event.connection == mRemoteUserId) {
                StopWebcam();
            }
            return;
        case CallEventKind::FrameUpdate:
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
    if (!HasCall()) {
        return;
    }
    const std::shared_ptr<videocall::ICall> call = mCall;
    updating_ = true;
    call->update();
    updating_ = false;
    retired_ = nullptr;
}

const WebcamMediaView::WebcamItem& WebcamMediaView::stage() const {
    static const WebcamItem none;
    return videoChatModel.get() ? videoChatModel.get()->WebcamItem() : none;
}

bool WebcamMediaView::isSinger() const {
    const std::string me = text(MainUserItem.UserKey);
    return !me.empty() && me == text(stage().UserKey);
}

bool WebcamMediaView::isHost() const {
    const std::string me = text(MainUserItem.UserKey);
    return !me.empty() && mcUserModel.get() && mcUserModel.get()->IsMC(me);
}

void WebcamMediaView::nameLine(const std::string& line) {
    if (auto* t = UsernameText.get()) {
        t->setText(t->richText() ? ui::escapeRichText(line) : line);
    }
}

}  // namespace quorva::videochat
