#pragma once

namespace quorva::common {
class ClientSetup;
}

namespace quorva::main {

// The main module's plays: the road to the lobby (the default play), the
// lobby shell's screens, the own profile and global chat, a report.
void InstallMainPlays(common::ClientSetup& setup);

}  // namespace quorva::main
