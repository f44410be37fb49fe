#pragma once

namespace quorva::common {
class ClientSetup;
}

namespace quorva::social {

// Registers the friends module's owning component.
void install(common::ClientSetup& setup);

}  // namespace quorva::social
