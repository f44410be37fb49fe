/*
 * Drives the settings screen: it shows the time limit, offers the cameras and reveals buttons by
 * role. Init reads fields that must already be filled in, since the roles, the camera list and the
 * stored choice all come from them. Button presses become events on the view's own dispatcher,
 * while a camera choice is written directly to the device settings.
 */
#include "videochat/views/room/VideoChatSettingView.h"

#include "platform/log/Log.h"
#include "platform/ui/OptionalRefs.h"
#include "videochat/views/webcam/WebcamHelper.h"

namespace quorva::videochat {

std::string VideoChatSettingView::TimeLimitText(std::int32_t seconds) {
    // Zero and negative values mean no limit; 1 is the smallest limit, and 90 gives "Limited to 90
    // Seconds".
    if (seconds < 1) {
        return "No Time Limited";
    }
    return "Limited to " + std::to_string(seconds) + " Seconds";
}

std::string VideoChatSettingView::myKey() const {
    const auto& users = mainUserModel.get();
    const auto user = users ? users->UserItem() : nullptr;
    return user ? user->UserKey.value_or("") : std::string();
}

bool VideoChatSettingView::IsHost() const {
    const std::string me = myKey();
    return !me.empty() && mcModel.get() && mcModel.get()->IsMC(me);
}

bool VideoChatSettingView::IsOwner() const {
    const std::string me = myKey();
    // A player without a key is refused first and so is never taken for the owner, whatever the
    // room's owner id holds.
    return !me.empty() && RoomItem.OwnerId.value_or("") == me;
}

std::vector<std::string> VideoChatSettingView::GetVideoDevices() const {
    if (const auto& factory = callFactory.get()) {
        return WebcamHelper::GetVideoDevices(*factory);
    }
    // Without a call factory the list still has one entry, so the dropdown is not left empty.
    return {std::string(WebcamHelper::DEFAULT_DEVICE)};
}

bool VideoChatSettingView::CanSelectVideoDevice() const {
    const auto& factory = callFactory.get();
    return factory && WebcamHelper::CanSelectVideoDevice(*factory);
}

void VideoChatSettingView::WebcamDropdownValueChanged(ui::Dropdown& dropdown) {
    const auto& options = dropdown.options();
    const int at = dropdown.value();
    // With two options, 0 and 1 are accepted and -1 or 2 is ignored. Without a settings store
    // there is nowhere to save the choice.
    if (at < 0 || at >= static_cast<int>(options.size()) || !deviceSettings.get()) {
        return;
    }
    // Saves the option's text, not its index, because a device can sit at another position the
    // next time the list is built.
    deviceSettings.get()->set(WebcamHelper::PREF_VIDEODEVICE,
                              options[static_cast<std::size_t>(at)]);
}

void VideoChatSettingView::fillCameras() {
    auto* dropdown = WebcamDropdown.get();
    if (dropdown == nullptr) {
        return;
    }
    // Read before the options change: the handler wired in Init writes this same preference, so a
    // change event during the refill could otherwise overwrite the choice first.
    const auto stored = deviceSettings.get()
                            ? deviceSettings.get()->get(WebcamHelper::PREF_VIDEODEVICE)
                            : std::nullopt;
    dropdown->clearOptions();
    dropdown->addOptions(GetVideoDevices());
    const bool selectable = CanSelectVideoDevice();
    dropdown->setInteractable(selectable);
    // Looks the stored name up among the new options: with "Front" and "Back" and "Back" stored,
    // setValue(1) is called. If no option matches, the selection is not set here; if several do,
    // the last one wins.
    if (stored && selectable) {
        const auto& options = dropdown->options();
        for (std::size_t i = 0; i < options.size(); ++i) {
            if (options[i] == *stored) {
                dropdown->setValue(static_cast<int>(i));
            }
        }
    }
    dropdown->refreshShownValue();
}

void VideoChatSettingView::Init() {
    // The handlers inside this block are added on the first Init only, while the cameras, slider
    // and text below are set again on each call.
    if (!wired_) {
        wired_ = true;
        for (ui::Button* b : {CloseButton.get(), CloseBgButton.get()}) {
            if (b != nullptr) {
                b->onClick.add([this] { OnCloseClick(); });
            }
        }
        if (auto* d = WebcamDropdown.get()) {
            d->onValueChanged.add([this, d](int) { WebcamDropdownValueChanged(*d); });
        }
        if (auto* b = TimeLimitButton.get()) {
            b->onClick.add([this] { OnSettingTimerClick(); });
        }
        if (auto* s = SoundSlider.get()) {
            s->onValueChanged().add(
                [](float v) { log::info("VideoChatSettingView:: sound " + std::to_string(v)); });
        }
    }
    fillCameras();
    if (auto* s = SoundSlider.get()) {
        // Set without notifying, so opening the screen does not run the slider handler and log a
        // change the player never made.
        s->setValueWithoutNotify(SOUND_START);
    }
    ui::setText(InfoText.get(), TimeLimitText(SettingItem.TimeLimitedInSec));
    const bool host = IsHost();
    const bool owner = IsOwner();
    ui::show(TimeLimitButton.get(), host || owner);
    ui::show(RoomSettingButton.get(), false);
    // Room settings are for the owner alone; a host who is not the owner gets the time limit and
    // invite buttons but not this one.
    if (auto* b = RoomSettingButton.get(); b != nullptr && owner) {
        b->onClick.add([this] { OnRoomSettingClick(); });
        ui::show(b, true);
    }
    ui::show(RoomInviteButton.get(), false);
    if (auto* b = RoomInviteButton.get(); b != nullptr && (host || owner)) {
        ui::show(b, true);
        b->onClick.add([this] { OnRoomInviteClick(); });
    }
}

void VideoChatSettingView::OnCloseClick() {
    viewDispatcher().dispatch(CLOSE_EVENT);
}

void VideoChatSettingView::OnSettingTimerClick() {
    viewDispatcher().dispatch(SETTING_TIMER_EVENT);
}

void VideoChatSettingView::OnRoomSettingClick() {
    viewDispatcher().dispatch(ROOM_SETTING_EVENT);
}

void VideoChatSettingView::OnRoomInviteClick() {
    viewDispatcher().dispatch(ROOM_INVITE_EVENT);
}

}  // namespace quorva::videochat
