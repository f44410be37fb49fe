#pragma once

#include "common/context/ClientSetup.h"

namespace quorva::economy {

// Registers the economy modules: the bank's classes, its module component
// and the shared bank model.
void install(common::ClientSetup& setup);

}  // namespace quorva::economy
