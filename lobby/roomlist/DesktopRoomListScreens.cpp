/*
 * Registers the desktop game-type and room screens with their cells, so templates can fill their
 * members by name, and binds the two screens to their mediators. The cells get no mediator of
 * their own.
 */
#include "lobby/roomlist/DesktopRoomListScreens.h"

#include "lobby/roomlist/RoomListMediator.h"
#include "lobby/roomlist/RoomTypeCellView.h"
#include "lobby/roomlist/RoomTypeMediator.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby {

using ui::Need;

void RegisterDesktopRoomListClasses(ui::ClassRegistry& r) {
    // RoomTypeView stands for the whole group: once it is known, all four classes are skipped, so
    // a repeated call adds nothing twice.
    if (r.find("RoomTypeView") != nullptr) {
        return;
    }
    using TC = RoomTypeCellView;
    // The strings are the names under which the members are looked up, so renaming one also
    // affects the templates that use it. Required marks a reference the class cannot do without; a
    // cell's button may be missing.
    r.add<TC>("RoomTypeCellView")
        .ref("Icon", &TC::Icon, Need::Required)
        .ref("RoomType", &TC::RoomType, Need::Required)
        .ref("button", &TC::button, Need::Optional);
    using TV = RoomTypeView;
    r.add<TV>("RoomTypeView")
        .ref("Scroller", &TV::Scroller, Need::Required)
        .ref("RoomTypeCellViewPrefab", &TV::RoomTypeCellViewPrefab, Need::Required)
        .ref("button", &TV::button, Need::Required);
    using LC = RoomListCellView;
    r.add<LC>("RoomListCellView")
        .ref("button", &LC::button, Need::Optional)
        .ref("RoomName", &LC::RoomName, Need::Required)
        .ref("RoomLevel", &LC::RoomLevel, Need::Required);
    using LV = RoomListView;
    r.add<LV>("RoomListView")
        .ref("myScroller", &LV::myScroller, Need::Required)
        .ref("roomListCellViewPrefab", &LV::roomListCellViewPrefab, Need::Required)
        .ref("button", &LV::button, Need::Required);
}

void BindDesktopRoomListMediators(ioc::MediationBinder& m) {
    m.bind<RoomTypeView, RoomTypeMediator>();
    m.bind<RoomListView, RoomListMediator>();
}

}  // namespace quorva::lobby
