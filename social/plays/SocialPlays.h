#pragma once

namespace quorva::common {
class ClientSetup;
}

namespace quorva::social {

// The friends module's plays: its list and events, the window and its tabs, the
// private chat, a friend's card and room, the user search.
void InstallSocialPlays(common::ClientSetup& setup);

}  // namespace quorva::social
