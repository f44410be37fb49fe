#pragma once

namespace quorva::common {
class ClientSetup;
}

namespace quorva::videochat {

// The video chat plays: a room's scripted stage, the two players of one call,
// the gifts, the host's settings, the invited guest.
void InstallVideoChatPlays(common::ClientSetup& setup);

}  // namespace quorva::videochat
