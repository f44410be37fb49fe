/*
 * Declares a second stage camera view on the same base as WebcamView, with its own event keys,
 * call settings and per-frame step. Init is the entry point, StateChange takes each stage, and the
 * base's wireControls routes buttons, toggles and slider to the five handlers declared here. The
 * call and the roles come from the base, so both views judge singer and host by the same rules.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "common/config/ConfigItems.h"
#include "common/context/MediatedView.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/render/FrameTexture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/videocall/ICallFactory.h"
#include "protocol/shared/UserItem.h"
#include "videochat/models/MCUserModel.h"
#include "videochat/models/VideoChatModel.h"
#include "videochat/statemachine/VideoChatStates.h"
#include "videochat/views/webcam/WebcamView.h"

namespace quorva::videochat {

// A leaner stage view asking for 32 x 24 video: no permission test, click
// guard or message texts, and it names the rendered state. No mediator binds
// it, so on a screen it only runs its per-frame step, idle without a call.
class WebcamMediaView : public WebcamStageView<WebcamMediaView> {
  public:
    static constexpr ioc::Key<WebcamItem> WEBCAM_START_EVENT{"WEBCAM_START_EVENT"};
    static constexpr ioc::Key<> WEBCAM_STOP_EVENT{"WEBCAM_STOP_EVENT"};
    static constexpr ioc::Key<WebcamItem> WEBCAM_UPDATE_EVENT{"WEBCAM_UPDATE_EVENT"};
    static constexpr ioc::Key<> ADD_SPECTRUM_PREFAB_EVENT{"ADD_SPECTRUM_PREFAB_EVENT"};
    static constexpr ioc::Key<> REMOVE_SPECTRUM_PREFAB_EVENT{"REMOVE_SPECTRUM_PREFAB_EVENT"};

    void Init();
    void StateChange(VideoChatStates state);
    void StartWebcamClick();
    void StopWebcamClick();
    // wireControls passes the toggle's value negated: switching the toggle on arrives here as
    // false, meaning no video.
    void UpdateWebcamClick(bool video);
    void UpdateMicClick(bool audio);
    // Hooked before wireControls sets the slider to 1, so a value can arrive while no call exists.
    void OnVolumeChanged(float volume);
    void OnCallFactoryReady();
    void OnCallFactoryFailed(const std::string& error);
    void Setup(bool conference);
    void SendWebcam(bool video, bool audio);
    void ViewWebcam();
    void StopWebcam();
    void MuteUnMuteMic(bool mute);
    void OnOffVideo(bool video);
    virtual void UpdateLocalTexture(const videocall::VideoFrame* frame,
                                    videocall::PixelFormat format);
    void RemoteWebcamUpdated();
    void UpdateTimmer(std::int32_t seconds);
    void CleanUp();
    void Call_CallEvent(videocall::ICall& sender, const videocall::CallEvent& event);
    void onUpdate() override;

    const videocall::MediaConfig& Media() const { return config; }

    // The base's declare does not register this control, unlike the ones it owns.
    engine::Ref<ui::Text> StateText;

  private:
    bool fromSinger(videocall::ConnectionId id) const;
    void join(bool video, bool audio);

    // Media hands this out by reference, so a caller sees later changes too.
    videocall::MediaConfig config;
};

}  // namespace quorva::videochat
