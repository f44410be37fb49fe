#pragma once

namespace quorva::common {
class ClientSetup;
}

namespace quorva::account {

// The account modules' plays: the users module's pop-up, the avatar upload,
// registration and the forgotten password.
void InstallAccountPlays(common::ClientSetup& setup);

}  // namespace quorva::account
