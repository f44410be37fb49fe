#pragma once

namespace quorva::common {
class ClientSetup;
}

namespace quorva::games::dice {

// Registers the dice room's module component under its script name.
void install(common::ClientSetup& setup);

}  // namespace quorva::games::dice
