/*
 * Registers the module's three groups of view classes, then adds its context component under its
 * script name with a factory that makes a new RoomListContextView on each call.
 */
#include "lobby/roomlist/RoomListInstall.h"

#include <memory>

#include "lobby/roomlist/DesktopRoomListScreens.h"
#include "lobby/roomlist/RoomListContext.h"
#include "lobby/roomlist/RoomListScreens.h"
#include "lobby/roomlist/RoomTypeScreens.h"

namespace quorva::lobby {

void InstallRoomList(common::ClientSetup& setup) {
    RegisterRoomTypeClasses(setup.classes());
    RegisterRoomListScreenClasses(setup.classes());
    RegisterDesktopRoomListClasses(setup.classes());
    setup.addModule(RoomListContextView::SCRIPT_NAME,
                    [] { return std::make_unique<RoomListContextView>(); });
}

}  // namespace quorva::lobby
