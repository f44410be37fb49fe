#pragma once

namespace quorva::common {
class ClientSetup;
}

namespace quorva::games::dice {

// The dice table's plays, and the room plays in a dice room: the buy-in, the layout
// switcher, the private room's key, the room chat and user list.
void InstallDicePlays(common::ClientSetup& setup);

}  // namespace quorva::games::dice
