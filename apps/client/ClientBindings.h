#pragma once

#include <memory>
#include <vector>

#include "common/context/ClientSetup.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::client {

// The composition root: one client setup filled by every subsystem's
// install(), for the context tree. A new subsystem adds its line here.
// The view classes go to `classes` (the process's registry by default).
std::shared_ptr<common::ClientSetup> MakeClientSetup(
    ui::ClassRegistry& classes = ui::ClassRegistry::global());

// The scripted plays every install adds, in that order; gathered once, from a
// setup of their own (whose view classes go nowhere else).
const std::vector<common::play::Play>& ClientPlays();

}  // namespace quorva::client
