#pragma once

#include <memory>

#include "common/context/ClientSetup.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::client {

// The composition root: one client setup filled by every subsystem's
// install(), for the context tree. A new subsystem adds its line here.
// The view classes go to `classes` (the process's registry by default).
std::shared_ptr<common::ClientSetup> MakeClientSetup(
    ui::ClassRegistry& classes = ui::ClassRegistry::global());

}  // namespace quorva::client
