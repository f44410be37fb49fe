#pragma once

namespace quorva::common {
class ClientSetup;
}

namespace quorva::games::slots {

// The slot machine's plays: the phone and desktop layouts, the bonus, another
// player's machine.
void InstallSlotPlays(common::ClientSetup& setup);

}  // namespace quorva::games::slots
