#pragma once

#include <memory>
#include <string>

#include "common/config/ConfigItems.h"
#include "common/context/MediatedView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/render/FrameTexture.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/videocall/ICallFactory.h"
#include "protocol/shared/UserItem.h"
#include "videochat/models/MCUserModel.h"
#include "videochat/models/VideoChatModel.h"
#include "videochat/statemachine/VideoChatStates.h"
#include "videochat/views/webcam/WebcamCall.h"

namespace quorva::videochat {

enum class WebcamMode { Empty = 0, Sender = 1, Viewer = 2 };

// Base of a stage camera view: the controls its template fills, what the
// mediator hands over, the one call, and the stage and roles as the
// handed-over models say. `V` answers its controls (StartWebcamClick,
// StopWebcamClick, UpdateWebcamClick, UpdateMicClick, OnVolumeChanged); what
// a state shows and how the call is used stay V's.
template <class V>
class WebcamStageView : public common::CloneableView<V> {
  public:
    using WebcamItem = protocol::videochat::WebcamItem;

    bool HasCall() const { return call_.Live(); }
    videocall::ICall* Call() const { return call_.Get(); }

    // The controls every stage template fills, declared on V.
    static ui::ClassBuilder<V>& declare(ui::ClassBuilder<V>& b) {
        using B = WebcamStageView<V>;
        using ui::Need;
        return b.ref("StartButton", member(&B::StartButton), Need::Required)
            .ref("StopButton", member(&B::StopButton), Need::Required)
            .ref("videoButton", member(&B::videoButton), Need::Required)
            .ref("micButton", member(&B::micButton), Need::Required)
            .ref("RemoteVideoButton", member(&B::RemoteVideoButton), Need::Required)
            .ref("RemoteMicButton", member(&B::RemoteMicButton), Need::Required)
            .ref("volumeSlider", member(&B::volumeSlider), Need::Required)
            .ref("volumePanel", member(&B::volumePanel), Need::Required)
            .ref("UsernameText", member(&B::UsernameText), Need::Required)
            .ref("TimmerText", member(&B::TimmerText), Need::Required)
            .ref("uLocalVideoImage", member(&B::uLocalVideoImage), Need::Required);
    }

    engine::Ref<ui::Button> StartButton;
    engine::Ref<ui::Button> StopButton;
    engine::Ref<ui::Toggle> videoButton;
    engine::Ref<ui::Toggle> micButton;
    engine::Ref<ui::Toggle> RemoteVideoButton;
    engine::Ref<ui::Toggle> RemoteMicButton;
    engine::Ref<ui::Slider> volumeSlider;
    engine::Ref<engine::GameObject> volumePanel;
    engine::Ref<ui::Text> UsernameText;
    engine::Ref<ui::Text> TimmerText;
    engine::Ref<ui::RawImage> uLocalVideoImage;

    // Handed over by the mediator.
    engine::NotCopied<protocol::RoomItem> RoomItem;
    engine::NotCopied<std::shared_ptr<IVideoChatModel>> videoChatModel;
    engine::NotCopied<protocol::UserItem> MainUserItem;
    engine::NotCopied<std::shared_ptr<IMCUserModel>> mcUserModel;
    engine::NotCopied<common::ServerConfigItem> ServerConfigItem;
    engine::NotCopied<std::shared_ptr<videocall::ICallFactory>> callFactory;
    VideoChatStates CurrentState = VideoChatStates::initialize;

    // Run-time state, read by tests.
    videocall::ConnectionId mRemoteUserId = videocall::kInvalidConnection;
    videocall::ConnectionId connectionId = 0;
    WebcamMode webcamMode = WebcamMode::Empty;
    engine::NotCopied<std::shared_ptr<render::FrameTexture>> mLocalVideoTexture;

  protected:
    WebcamStageView() = default;
    WebcamStageView(const WebcamStageView& other) = default;

    template <class C>
    static void show(const engine::Ref<C>& ref, bool on) {
        if (C* c = ref.get()) {
            c->gameObject().setActive(on);
        }
    }
    static void show(engine::GameObject* object, bool on) {
        if (object != nullptr) {
            object->setActive(on);
        }
    }

    // Hooks the controls to V once; the start button hidden when asked, the
    // stop button always, the volume at full.
    void wireControls(bool hideStart) {
        if (wired_) {
            return;
        }
        wired_ = true;
        V& v = static_cast<V&>(*this);
        if (auto* b = StartButton.get()) {
            b->onClick.add([&v] { v.StartWebcamClick(); });
            if (hideStart) {
                b->gameObject().setActive(false);
            }
        }
        if (auto* b = StopButton.get()) {
            b->onClick.add([&v] { v.StopWebcamClick(); });
            b->gameObject().setActive(false);
        }
        if (auto* t = videoButton.get()) {
            t->onValueChanged.add([&v](bool on) { v.UpdateWebcamClick(!on); });
        }
        if (auto* t = micButton.get()) {
            t->onValueChanged.add([&v](bool on) { v.UpdateMicClick(!on); });
        }
        if (auto* s = volumeSlider.get()) {
            s->onValueChanged().add([&v](float value) { v.OnVolumeChanged(value); });
            s->setValue(1.0F);
        }
    }

    // Hides the stop button, the own and remote toggles and the volume, and
    // empties the name line.
    void hideControls() {
        show(StopButton, false);
        show(videoButton, false);
        show(micButton, false);
        show(RemoteVideoButton, false);
        show(RemoteMicButton, false);
        show(volumePanel.get(), false);
        nameLine("");
    }

    // The stage item; an empty one without the model.
    const WebcamItem& stage() const {
        static const WebcamItem none;
        return videoChatModel.get() ? videoChatModel.get()->WebcamItem() : none;
    }
    bool isMe(const std::string& key) const {
        return !key.empty() && key == MainUserItem.UserKey.value_or(std::string());
    }
    bool isSinger() const { return isMe(stage().UserKey.value_or(std::string())); }
    bool isHost() const {
        const std::string me = MainUserItem.UserKey.value_or(std::string());
        return !me.empty() && mcUserModel.get() && mcUserModel.get()->IsMC(me);
    }
    // The name line, escaped where the text reads mark-up.
    void nameLine(const std::string& line) {
        if (auto* t = UsernameText.get()) {
            t->setText(t->richText() ? ui::escapeRichText(line) : line);
        }
    }

    engine::NotCopied<WebcamCall> call_;

  private:
    template <class T>
    static engine::Ref<T> V::*member(engine::Ref<T> WebcamStageView::*m) {
        return static_cast<engine::Ref<T> V::*>(m);
    }

    bool wired_ = false;
};

}  // namespace quorva::videochat
