/*
 * Makes the mobile game-type screens known to the class registry and pairs their views with
 * mediators. RegisterRoomTypeClasses gives the registry the name of each class and, where it has
 * them, its reference fields, marked as required or optional. BindRoomTypeMediators tells the
 * binder which mediator belongs to which view.
 */
#include "lobby/roomlist/RoomTypeScreens.h"

#include "lobby/roomlist/MobileRoomListViewControllerMediator.h"
#include "lobby/roomlist/MobileRoomTypeCellView.h"
#include "lobby/roomlist/MobileRoomTypeCellView2.h"
#include "lobby/roomlist/MobileRoomTypeMediator.h"
#include "lobby/roomlist/MobileRoomTypeMediator2.h"
#include "lobby/roomlist/MobileRoomTypeScrollList.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby {

using ui::Need;

void RegisterRoomTypeClasses(ui::ClassRegistry& r) {
    // The first class stands for the whole set, as all are added in one go, so a repeated call
    // adds nothing.
    if (r.find("MobileRoomListViewController") != nullptr) {
        return;
    }
    r.add<MobileRoomListViewController>("MobileRoomListViewController");
    r.add<MobileRoomTypeScrollList>("MobileRoomTypeScrollList");

    using V = MobileRoomTypeView;
    r.add<V>("MobileRoomTypeView")
        .ref("CloseButton", &V::CloseButton, Need::Optional)
        .ref("Scroller", &V::Scroller, Need::Required)
        .ref("CellViewPrefab", &V::CellViewPrefab, Need::Required);
    using C = MobileRoomTypeCellView;
    // RoomType may be absent in this cell, while the second variant below requires it.
    r.add<C>("MobileRoomTypeCellView")
        .ref("Icon", &C::Icon, Need::Required)
        .ref("RoomType", &C::RoomType, Need::Optional)
        .ref("clickButton", &C::clickButton, Need::Optional);

    using V2 = MobileRoomTypeView2;
    r.add<V2>("MobileRoomTypeView2").ref("mLoopListView", &V2::mLoopListView, Need::Required);
    using C2 = MobileRoomTypeCellView2;
    r.add<C2>("MobileRoomTypeCellView2")
        .ref("mContentRootObj", &C2::mContentRootObj, Need::Optional)
        .ref("Icon", &C2::Icon, Need::Required)
        .ref("RoomType", &C2::RoomType, Need::Required)
        .ref("clickButton", &C2::clickButton, Need::Optional);
}

// Just these three views are paired; the cells and the scroll list are registered above but get no
// mediator here.
void BindRoomTypeMediators(ioc::MediationBinder& m) {
    m.bind<MobileRoomListViewController, MobileRoomListViewControllerMediator>();
    m.bind<MobileRoomTypeView, MobileRoomTypeMediator>();
    m.bind<MobileRoomTypeView2, MobileRoomTypeMediator2>();
}

}  // namespace quorva::lobby
