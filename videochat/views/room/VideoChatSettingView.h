#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/context/MediatedView.h"
#include "common/models/IMainUserModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/settings/IKeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"
#include "platform/videocall/ICallFactory.h"
#include "protocol/shared/UserItem.h"
#include "protocol/videochat/VideoChatItems.h"
#include "videochat/models/MCUserModel.h"

namespace quorva::videochat {

// The room's settings screen: camera choice, the room's time limit, the
// sound slider, and for a host or the owner the timer, the invitation and
// (owner only) the common room settings. Controls for roles the player does
// not hold are left out; the server checks the rights.
class VideoChatSettingView : public common::CloneableView<VideoChatSettingView> {
  public:
    static constexpr ioc::Key<> CLOSE_EVENT{"CLOSE_EVENT"};
    static constexpr ioc::Key<> SETTING_TIMER_EVENT{"SETTING_TIMER_EVENT"};
    static constexpr ioc::Key<> ROOM_SETTING_EVENT{"ROOM_SETTING_EVENT"};
    static constexpr ioc::Key<> ROOM_INVITE_EVENT{"ROOM_INVITE_EVENT"};

    static constexpr float SOUND_START = 10;

    // "No Time Limited" below 1 s, else "Limited to n Seconds".
    static std::string TimeLimitText(std::int32_t seconds);

    void Init();
    std::vector<std::string> GetVideoDevices() const;
    bool CanSelectVideoDevice() const;
    void WebcamDropdownValueChanged(ui::Dropdown& dropdown);
    void OnCloseClick();
    void OnSettingTimerClick();
    void OnRoomSettingClick();
    void OnRoomInviteClick();

    bool IsHost() const;
    bool IsOwner() const;

    engine::Ref<ui::Button> CloseButton;
    engine::Ref<ui::Button> CloseBgButton;
    engine::Ref<ui::Text> InfoText;
    engine::Ref<ui::Slider> SoundSlider;
    engine::Ref<ui::Button> TimeLimitButton;
    engine::Ref<ui::Dropdown> WebcamDropdown;
    engine::Ref<ui::Button> RoomSettingButton;
    engine::Ref<ui::Button> RoomInviteButton;

    // Handed over by the mediator.
    engine::NotCopied<protocol::videochat::VideoChatSettingItem> SettingItem;
    engine::NotCopied<std::shared_ptr<IMCUserModel>> mcModel;
    engine::NotCopied<protocol::RoomItem> RoomItem;
    engine::NotCopied<std::shared_ptr<common::IMainUserModel>> mainUserModel;
    engine::NotCopied<std::shared_ptr<videocall::ICallFactory>> callFactory;
    engine::NotCopied<std::shared_ptr<settings::IKeyValueStore>> deviceSettings;

  private:
    void fillCameras();
    std::string myKey() const;

    bool wired_ = false;
};

}  // namespace quorva::videochat
