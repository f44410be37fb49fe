#include "common/Install.h"

#include "common/context/ClientSetup.h"
#include "common/lifecycle/ModuleBindings.h"
#include "common/room_views/chat/ChatInstall.h"
#include "common/rooms/RoomBindings.h"
#include "common/screens/ScreenClasses.h"

namespace quorva::common {

void install(ClientSetup& setup) {
    InstallModuleBindings(setup);
    RegisterScreenClasses(setup.classes());
    InstallRoomBindings(setup);
    InstallRoomChat(setup);
}

}  // namespace quorva::common
