#pragma once

namespace quorva::common {
class ClientSetup;
}

namespace quorva::account {

// Registers the registration module and its screens' classes.
void install(common::ClientSetup& setup);

}  // namespace quorva::account
