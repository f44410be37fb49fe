#pragma once

namespace quorva::common {
class ClientSetup;
}

namespace quorva::games::tienlen {

// Registers the Tien Len room module under its script name.
void install(common::ClientSetup& setup);

}  // namespace quorva::games::tienlen
