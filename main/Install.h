#pragma once

namespace quorva::common {
class ClientSetup;
}

namespace quorva::main {

// Adds what the main subsystem supplies to other contexts' binding steps: the
// global chat and server notice handlers; and its scripted plays.
void install(common::ClientSetup& setup);

}  // namespace quorva::main
