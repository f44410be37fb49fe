#include "lobby/Install.h"

#include "lobby/setup/LobbySetup.h"

namespace quorva::lobby {

void install(common::ClientSetup& setup) {
    InstallLobbyScreens(setup);
}

}  // namespace quorva::lobby
