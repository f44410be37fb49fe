#pragma once

namespace quorva::common {
class ClientSetup;
}

namespace quorva::games::texas {

// Registers the Texas hold'em room's module component.
void install(common::ClientSetup& setup);

}  // namespace quorva::games::texas
