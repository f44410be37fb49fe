#pragma once

namespace quorva::common {

class ClientSetup;

// Registers the framework's screen classes and the bindings every module
// context shares: the life cycle, the screens and the room framework's.
void install(ClientSetup& setup);

}  // namespace quorva::common
