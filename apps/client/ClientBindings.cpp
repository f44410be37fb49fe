#include "apps/client/ClientBindings.h"

#include "common/lifecycle/ModuleBindings.h"
#include "common/rooms/RoomBindings.h"
#include "common/screens/ScreenClasses.h"
#include "games/slots/SlotContextView.h"
#include "lobby/setup/LobbySetup.h"
#include "main/chat/ChatRows.h"

namespace quorva::client {

void InstallClientBindings() {
    common::InstallModuleBindings();
    common::RegisterScreenClasses();
    common::InstallRoomBindings();
    main::InstallChatRows();
    lobby::InstallLobbyScreens();
    slots::InstallSlots();
}

}  // namespace quorva::client
