/*
 * Sets up what module contexts share by passing one ClientSetup through a fixed series of steps:
 * module life-cycle bindings, then the screen, view object and behaviour classes, then the
 * bindings and classes of the rooms and their views.
 */
#include "common/Install.h"

#include "common/behaviours/BehaviourClasses.h"
#include "common/context/ClientSetup.h"
#include "common/lifecycle/ModuleBindings.h"
#include "common/room_views/bottom/BottomInstall.h"
#include "common/room_views/chat/ChatInstall.h"
#include "common/room_views/gifts/GiftsInstall.h"
#include "common/room_views/screens/RoomScreensInstall.h"
#include "common/room_views/users/UsersInstall.h"
#include "common/rooms/RoomBindings.h"
#include "common/screens/ScreenClasses.h"
#include "common/view_objects/ViewObjectClasses.h"

namespace quorva::common {

// Some steps take the whole setup, while the plain class registrations get just its class
// registry. The gift views register classes only.
void install(ClientSetup& setup) {
    InstallModuleBindings(setup);
    RegisterScreenClasses(setup.classes());
    RegisterViewObjectClasses(setup.classes());
    RegisterBehaviourClasses(setup.classes());
    InstallRoomBindings(setup);
    InstallRoomChat(setup);
    InstallRoomScreens(setup);
    InstallRoomBottom(setup);
    InstallRoomUsers(setup);
    RegisterRoomGiftClasses(setup.classes());
}

}  // namespace quorva::common
