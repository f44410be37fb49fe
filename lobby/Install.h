#pragma once

namespace quorva::common {
class ClientSetup;
}

namespace quorva::lobby {

// Registers the lobby's screen classes and binds their mediators in the main
// context; and its scripted plays.
void install(common::ClientSetup& setup);

}  // namespace quorva::lobby
