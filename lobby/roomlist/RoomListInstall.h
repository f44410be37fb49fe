#pragma once

#include "common/context/ClientSetup.h"

namespace quorva::lobby {

// Registers the room-list module's component and its view classes.
void InstallRoomList(common::ClientSetup& setup);

}  // namespace quorva::lobby
