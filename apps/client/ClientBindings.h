#pragma once

#include <memory>

#include "common/context/ClientSetup.h"

namespace quorva::client {

// The composition root: one client setup filled by every subsystem's
// install(), for the context tree. A new subsystem adds its line here.
std::shared_ptr<common::ClientSetup> MakeClientSetup();

}  // namespace quorva::client
