#include "lobby/roomlist/RoomListInstall.h"

#include <memory>

#include "lobby/roomlist/RoomListContext.h"
#include "lobby/roomlist/RoomListScreens.h"

namespace quorva::lobby {

void InstallRoomList(common::ClientSetup& setup) {
    RegisterRoomListScreenClasses(setup.classes());
    setup.addModule(RoomListContextView::SCRIPT_NAME,
                    [] { return std::make_unique<RoomListContextView>(); });
}

}  // namespace quorva::lobby
