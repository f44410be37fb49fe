/*
 * Installs the lobby in three steps on one ClientSetup: screens, room list, then scripted plays.
 */
#include "lobby/Install.h"

#include "lobby/plays/LobbyPlays.h"
#include "lobby/roomlist/RoomListInstall.h"
#include "lobby/setup/LobbySetup.h"

namespace quorva::lobby {

void install(common::ClientSetup& setup) {
    InstallLobbyScreens(setup);
    InstallRoomList(setup);
    InstallLobbyPlays(setup);
}

}  // namespace quorva::lobby
