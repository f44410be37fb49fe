/*
 * Tells the class registry which views this folder has and which fields each one exposes by name,
 * then binds the views that need a mediator. Registration happens once per registry and is done
 * directly, while the mediator bindings sit in a callback that receives a module context.
 * InstallRoomUsers runs both in that order; RegisterRoomUserClasses can also be called alone when
 * only the classes are needed.
 */
#include "common/room_views/users/UsersInstall.h"

#include "common/context/ClientSetup.h"
#include "common/context/ModuleContext.h"
#include "common/room_views/users/MobileRoomUserListMediator.h"
#include "common/room_views/users/RoomUserInfoMediator.h"
#include "common/room_views/users/RoomUserListAndChatMediator.h"
#include "common/room_views/users/RoomUserListCellView.h"
#include "common/room_views/users/SelectTab.h"
#include "common/room_views/users/StandInSeatsMediator.h"
#include "common/room_views/users/UserListItemVO.h"
#include "common/room_views/users/UserListView.h"
#include "common/rooms/RoomModuleContext.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::common {
namespace {

using ui::Need;

// Each string is the name under which a reference is looked up and each member pointer is where it
// lands, so renaming a C++ field is harmless but changing a string breaks the match with data that
// uses it. Required and Optional state whether a view may lack the reference.
void registerList(ui::ClassRegistry& r) {
    using LV = MobileRoomUserListView;
    r.add<LV>("MobileRoomUserListView")
        .ref("TxtTittle", &LV::TxtTittle, Need::Required)
        .ref("mLoopListView", &LV::mLoopListView, Need::Required);
    using RV = UserListItemVO;
    r.add<RV>("UserListItemVO")
        .ref("mButton", &RV::mButton, Need::Required)
        .ref("UserName", &RV::UserName, Need::Required)
        .ref("UserDesc", &RV::UserDesc, Need::Required)
        .ref("UserAvatar", &RV::UserAvatar, Need::Required)
        .ref("ObjGiftHolder", &RV::ObjGiftHolder, Need::Required)
        .ref("ImgGift", &RV::ImgGift, Need::Optional)
        .ref("GiftVO", &RV::GiftVO, Need::Required)
        .ref("StatusVO", &RV::StatusVO, Need::Required)
        .ref("GenderBorder", &RV::GenderBorder, Need::Required)
        .ref("AchievementBank", &RV::AchievementBank, Need::Required)
        .ref("IconHand", &RV::IconHand, Need::Required)
        .ref("IconMc", &RV::IconMc, Need::Required);
    using CV = RoomUserListCellView;
    // The button and the badge are optional here, so code that uses this cell has to expect both
    // to be null.
    r.add<CV>("RoomUserListCellView")
        .ref("button", &CV::button, Need::Optional)
        .ref("UserName", &CV::UserName, Need::Required)
        .ref("UserStatus", &CV::UserStatus, Need::Required)
        .ref("UserAvatar", &CV::UserAvatar, Need::Required)
        .ref("AchievementBank", &CV::AchievementBank, Need::Optional);
    // Registered without references, because the class declares only an event key and no fields.
    r.add<UserListView>("UserListView");
    // Both neighbours are optional: with PrefabNext unset, SelectTab leaves the focus where it is,
    // which suits the last field of a form.
    r.add<SelectTab>("SelectTab")
        .ref("PrefabNext", &SelectTab::PrefabNext, Need::Optional)
        .ref("PrefabBack", &SelectTab::PrefabBack, Need::Optional);
}

// Registers the views outside the list itself: the user card, the list-and-chat panel and the seat
// table. On the card only TxtWhere may be absent, and on the panel both buttons may be.
void registerCard(ui::ClassRegistry& r) {
    using IV = RoomUserInfoView;
    r.add<IV>("RoomUserInfoView")
        .ref("BtnClose", &IV::BtnClose, Need::Required)
        .ref("BtnBG", &IV::BtnBG, Need::Required)
        .ref("AvatarImage", &IV::AvatarImage, Need::Required)
        .ref("AvatarBorder", &IV::AvatarBorder, Need::Required)
        .ref("TxtName", &IV::TxtName, Need::Required)
        .ref("ImgGift", &IV::ImgGift, Need::Required)
        .ref("BtnGift", &IV::BtnGift, Need::Required)
        .ref("BankObj", &IV::BankObj, Need::Required)
        .ref("BankImage", &IV::BankImage, Need::Required)
        .ref("StatusVO", &IV::StatusVO, Need::Required)
        .ref("TxtDesc", &IV::TxtDesc, Need::Required)
        .ref("BtnKickUser", &IV::BtnKickUser, Need::Required)
        .ref("BtnKickIP", &IV::BtnKickIP, Need::Required)
        .ref("BtnFriendDetail", &IV::BtnFriendDetail, Need::Required)
        .ref("BtnGive", &IV::BtnGive, Need::Required)
        .ref("BtnWhere", &IV::BtnWhere, Need::Required)
        .ref("TxtWhere", &IV::TxtWhere, Need::Optional)
        .ref("BtnBlock", &IV::BtnBlock, Need::Required)
        .ref("BtnChat", &IV::BtnChat, Need::Required)
        .ref("CoverObj", &IV::CoverObj, Need::Required);
    using PV = RoomUserListAndChatView;
    r.add<PV>("RoomUserListAndChatView")
        .ref("BtnBG", &PV::BtnBG, Need::Optional)
        .ref("BtnClose", &PV::BtnClose, Need::Optional);
    // Uses refs, not ref, because SeatButtons is a vector. Its order is the seating order, as
    // StandInSeatsView matches button i to user i.
    r.add<StandInSeatsView>("StandInSeatsView")
        .refs("SeatButtons", &StandInSeatsView::SeatButtons, Need::Required);
}

}  // namespace

void RegisterRoomUserClasses(ui::ClassRegistry& registry) {
    // The first class that registerList adds stands for the whole set, so a second call adds
    // nothing twice. If that name changes there, it must change here as well, or the check stops
    // matching.
    if (registry.find("MobileRoomUserListView") != nullptr) {
        return;
    }
    registerList(registry);
    registerCard(registry);
}

void InstallRoomUsers(ClientSetup& setup) {
    RegisterRoomUserClasses(setup.classes());
    setup.bind(RoomPoint::Screens, "common/room_views/users", [](ModuleContext& context) {
        auto& m = context.mediationBinder();
        // Only these four views are paired with a mediator. The row, the cell, UserListView and
        // SelectTab are registered as classes but get no mediator here.
        m.bind<MobileRoomUserListView, MobileRoomUserListMediator>();
        m.bind<RoomUserInfoView, RoomUserInfoMediator>();
        m.bind<RoomUserListAndChatView, RoomUserListAndChatMediator>();
        m.bind<StandInSeatsView, StandInSeatsMediator>();
    });
}

}  // namespace quorva::common
