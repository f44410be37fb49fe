#pragma once

#include <memory>

#include "common/context/ClientSetup.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::testing {

// An empty client setup over the process's view classes; a fixture installs
// only what its test needs.
inline std::shared_ptr<common::ClientSetup> makeTestSetup() {
    return std::make_shared<common::ClientSetup>(ui::ClassRegistry::global());
}

}  // namespace quorva::testing
