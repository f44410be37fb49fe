#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/config/ConfigItems.h"
#include "common/context/DataItems.h"
#include "common/context/MediatedView.h"
#include "common/models/ICountDownClockModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/permissions/IPermissions.h"
#include "platform/render/FrameTexture.h"
#include "platform/settings/IKeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "platform/videocall/CallConfig.h"
#include "platform/videocall/ICallFactory.h"
#include "protocol/shared/UserItem.h"
#include "videochat/models/MCUserModel.h"
#include "videochat/models/VideoChatModel.h"
#include "videochat/statemachine/VideoChatStates.h"
#include "videochat/views/webcam/WebcamStageView.h"

namespace quorva::videochat {

enum class InitMode { Ready = 0, EnsureInit = 1 };

// The stage's camera call: renders each stage state it is told of, owns the
// one call of the view (the singer sends, everyone else watches the same
// address) and raises view events for its buttons; never talks to the
// server. A viewer draws only the connection of the stage's singer.
class WebcamView : public WebcamStageView<WebcamView> {
  public:
    static constexpr ioc::Key<WebcamItem> WEBCAM_START_EVENT{"WEBCAM_START_EVENT"};
    static constexpr ioc::Key<> WEBCAM_STOP_EVENT{"WEBCAM_STOP_EVENT"};
    static constexpr ioc::Key<WebcamItem> WEBCAM_UPDATE_EVENT{"WEBCAM_UPDATE_EVENT"};
    static constexpr ioc::Key<common::MessageItem> MESSAGE_EVENT{"MESSAGE_EVENT"};
    static constexpr ioc::Key<> ADD_SPECTRUM_PREFAB_EVENT{"ADD_SPECTRUM_PREFAB_EVENT"};
    static constexpr ioc::Key<> REMOVE_SPECTRUM_PREFAB_EVENT{"REMOVE_SPECTRUM_PREFAB_EVENT"};
    static constexpr ioc::Key<std::string> ClickSendNotiEvent{"click_send_noti"};

    static constexpr std::string_view CALL_FAILED = "The video call could not start.";
    static constexpr std::string_view CALL_FAILED_BECAUSE = "The video call could not start: ";
    static constexpr std::string_view PERMISSION_REFUSED =
        "Camera or microphone permission was refused.";
    static constexpr std::string_view SLOW_DOWN = "Please Slow Down!!";
    // Seconds within which a second video-toggle click is refused.
    static constexpr double CLICK_GUARD_SECONDS = 3;
    // A viewer whose watched connection ended watches again after this.
    static constexpr float REWATCH_SECONDS = 2;
    static constexpr int REWATCH_TRIES = 3;

    // "{0}:{1:00}": whole minutes, then the seconds within the minute.
    static std::string CountdownText(std::int32_t seconds);

    // The library's failure text as the message box shows it.
    static std::string FailureMessage(std::string_view error);

    virtual void CreateMediaConfig();
    void Init();
    void StateChange(VideoChatStates state);
    void StartWebcamClick();
    void StopWebcamClick();
    void UpdateWebcamClick(bool video);
    void UpdateMicClick(bool audio);
    void OnVolumeChanged(float volume);
    void ViewWebcamClick();
    void OnCallFactoryReady();
    void OnCallFactoryFailed(const std::string& error);
    void OnCallViewWebcamFactoryReady();
    void OnCallViewWebcamFactoryFailed(const std::string& error);
    void Setup(bool conference);
    void SendWebcam(bool video, bool audio);
    void ViewWebcam();
    void StopWebcam();
    void MuteUnMuteMic(bool mute);
    void OnOffVideo(bool video);
    virtual void UpdateLocalTexture(const videocall::VideoFrame* frame,
                                    videocall::PixelFormat format);
    void RemoteWebcamUpdated();
    // The stage item changed: a live stage whose singer is another than the
    // one rendered is rendered again, its own toggles afresh, and the room
    // clock started on the next frame, once the item's event has set it (a
    // start's reply precedes its item). True when it was.
    bool StageItemUpdated();
    void UpdateTimmer(std::int32_t seconds);
    void CleanUp();
    void Call_CallEvent(videocall::ICall& sender, const videocall::CallEvent& event);

    void onUpdate() override;

    // The call address: "qr_" + room id + "_" + the singer's user key.
    std::string CallAddress() const;
    const videocall::MediaConfig& Media() const { return mediaConfig; }

    ui::SpritePtr uNoCameraTexture;

    // Handed over by the mediator, beside the stage's own.
    engine::NotCopied<protocol::videochat::VideoChatSettingItem> VideoChatSettingItem;
    engine::NotCopied<std::shared_ptr<common::ICountDownClockModel>> countDownClockModel;
    engine::NotCopied<std::shared_ptr<permissions::IPermissions>> permissions;
    engine::NotCopied<std::shared_ptr<settings::IKeyValueStore>> deviceSettings;

    // Run-time state, read by tests.
    bool viewerDontWantViewWebcam = false;
    InitMode initMode = InitMode::Ready;
    std::optional<double> LastClickTimeSpan;
    bool SkipOnChange = false;

  protected:
    videocall::MediaConfig mediaConfig;

  private:
    void hideAll();
    void renderLive();
    void renderWaiting();
    bool IsSpamer();
    double now() const;
    void showNoCamera(bool hide);
    void setToggle(ui::Toggle* toggle, bool on);
    void message(std::string text);
    void onCallEnded(videocall::ConnectionId id);
    void onFrame(const videocall::CallEvent& event);
    bool fromSinger(videocall::ConnectionId id) const;
    std::shared_ptr<const ui::Texture> noCameraPicture();

    int rewatchTries_ = 0;
    std::string renderedSinger_;
    bool clockDue_ = false;
    engine::NotCopied<std::shared_ptr<const ui::Texture>> noCamera_;
};

}  // namespace quorva::videochat
