/*
 * Registers the room view and the settings view with the class registry, tying each reference name
 * to the member that holds it.
 */
#include "videochat/views/room/RoomScreenClasses.h"

#include "videochat/views/room/VideoChatSettingView.h"
#include "videochat/views/room/VideoChatView.h"

namespace quorva::videochat {

void RegisterRoomScreenClasses(ui::ClassRegistry& registry) {
    // One name stands for both classes: they are added together below, so finding the first means
    // an earlier call did the work and this one changes nothing.
    if (registry.find("VideoChatView") != nullptr) {
        return;
    }
    using ui::Need;
    using V = VideoChatView;
    // The strings are separate from the C++ names, so renaming a member does not change the name
    // it is registered under.
    registry.add<V>("VideoChatView")
        .ref("RaisehandButton", &V::RaisehandButton, Need::Optional)
        .ref("SettingButton", &V::SettingButton, Need::Optional)
        .ref("BuyinButton", &V::BuyinButton, Need::Optional)
        .ref("GiftButton1", &V::GiftButton1, Need::Optional)
        .ref("GiftButton2", &V::GiftButton2, Need::Optional)
        .ref("GiftButton3", &V::GiftButton3, Need::Optional)
        .ref("GiftButton4", &V::GiftButton4, Need::Optional)
        .ref("CloseButton", &V::CloseButton, Need::Optional)
        .ref("UserCreditText", &V::UserCreditText, Need::Required)
        .ref("GoldPotText", &V::GoldPotText, Need::Required);
    using S = VideoChatSettingView;
    // Need::Optional marks the references that may be absent; the view's Init tests its buttons
    // and dropdown for null before wiring them.
    registry.add<S>("VideoChatSettingView")
        .ref("CloseButton", &S::CloseButton, Need::Optional)
        .ref("CloseBgButton", &S::CloseBgButton, Need::Optional)
        .ref("InfoText", &S::InfoText, Need::Required)
        .ref("SoundSlider", &S::SoundSlider, Need::Required)
        .ref("TimeLimitButton", &S::TimeLimitButton, Need::Required)
        .ref("WebcamDropdown", &S::WebcamDropdown, Need::Optional)
        .ref("RoomSettingButton", &S::RoomSettingButton, Need::Optional)
        .ref("RoomInviteButton", &S::RoomInviteButton, Need::Optional);
}

}  // namespace quorva::videochat
