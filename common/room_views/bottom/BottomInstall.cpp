/*
 * Registers the view classes of the room's bottom bar, settings dialog and sound player, and pairs
 * the first two with their mediators. InstallRoomBottom is the way in: it registers the classes at
 * once and hands over a callback that does the pairing for a given module context. The registry
 * itself records whether registration has been done, so no flag is kept here.
 */
#include "common/room_views/bottom/BottomInstall.h"

#include "common/context/ClientSetup.h"
#include "common/context/ModuleContext.h"
#include "common/room_views/bottom/RoomMobileBottomMediator.h"
#include "common/room_views/bottom/RoomSettingMediator.h"
#include "common/room_views/bottom/RoomSoundMediator.h"
#include "common/rooms/RoomModuleContext.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::common {
namespace {

using ui::Need;

// The quoted names are independent of the member pointers beside them, so renaming a C++ member
// does not rename the registered field. PrivateChatImgNoti is the only field of the bar marked
// Optional.
void registerBar(ui::ClassRegistry& r) {
    using BV = RoomMobileBottomView;
    r.add<BV>("RoomMobileBottomView")
        .ref("BtnRoomChat", &BV::BtnRoomChat, Need::Required)
        .ref("BtnFriend", &BV::BtnFriend, Need::Required)
        .ref("BtnPrivateChat", &BV::BtnPrivateChat, Need::Required)
        .ref("PrivateChatImgNoti", &BV::PrivateChatImgNoti, Need::Optional)
        .value("Orange", &BV::Orange, Need::Required)
        .ref("Panel", &BV::Panel, Need::Required)
        .ref("OnPos", &BV::OnPos, Need::Required)
        .ref("OffPos", &BV::OffPos, Need::Required)
        .ref("ChatBallon", &BV::ChatBallon, Need::Required)
        .ref("ChatText", &BV::ChatText, Need::Required);
    using SV = RoomSettingView;
    // The settings dialog is registered along with the bar, so it falls under the same check in
    // RegisterBottomClasses.
    r.add<SV>("RoomSettingView")
        .ref("UpdateButton", &SV::UpdateButton, Need::Required)
        .ref("CancelButton", &SV::CancelButton, Need::Required)
        .ref("CloseButton", &SV::CloseButton, Need::Required)
        .ref("BackgroundButton", &SV::BackgroundButton, Need::Required)
        .ref("ErrorText", &SV::ErrorText, Need::Required)
        .ref("RoomNameInputField", &SV::RoomNameInputField, Need::Required)
        .ref("RoomDescriptionInputField", &SV::RoomDescriptionInputField, Need::Required)
        .ref("RoomKeyInputField", &SV::RoomKeyInputField, Need::Required);
}

void registerSound(ui::ClassRegistry& r) {
    // SoundSource may already be in the registry from elsewhere, so it is looked up by itself
    // instead of relying on the check for the bar.
    if (r.find("SoundSource") == nullptr) {
        r.add<SoundSource>("SoundSource");
    }
    using RV = RoomSoundView;
    r.add<RV>("RoomSoundView")
        .value("IsOn", &RV::IsOn)
        .ref("BtnSound", &RV::BtnSound, Need::Required)
        .ref("ImgSound", &RV::ImgSound, Need::Required)
        .sprite("SprSoundOn", &RV::SprSoundOn, Need::Required)
        .sprite("SprSoundOff", &RV::SprSoundOff, Need::Required)
        .ref("SoundPool", &RV::SoundPool, Need::Required)
        .ref("SoundUsed", &RV::SoundUsed, Need::Required)
        .ref("SoundPrefab", &RV::SoundPrefab, Need::Required)
        .ref("SubSound", &RV::SubSound, Need::Optional);
}

}  // namespace

void RegisterBottomClasses(ui::ClassRegistry& registry) {
    // One name stands for the whole set: once RoomMobileBottomView is registered, the settings and
    // sound classes are skipped as well. This holds as long as they are all added together here,
    // and a class added to either helper is covered too.
    if (registry.find("RoomMobileBottomView") != nullptr) {
        return;
    }
    registerBar(registry);
    registerSound(registry);
}

void InstallRoomBottom(ClientSetup& setup) {
    // A second call adds no classes, but the bind below is made on each call.
    RegisterBottomClasses(setup.classes());
    // The callback captures nothing and works only on the context it is given, so it does not
    // depend on `setup` or on when it runs.
    setup.bind(RoomPoint::Screens, "common/room_views/bottom", [](ModuleContext& context) {
        auto& m = context.mediationBinder();
        m.bind<RoomMobileBottomView, RoomMobileBottomMediator>();
        m.bind<RoomSettingView, RoomSettingMediator>();
    });
}

}  // namespace quorva::common
