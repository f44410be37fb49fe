#pragma once

namespace quorva::common {
class ClientSetup;
}

namespace quorva::lobby {

// The room list's plays: the game-type screen, the level tiles and the full
// list, and the browser lobby's desktop room list.
void InstallLobbyPlays(common::ClientSetup& setup);

}  // namespace quorva::lobby
