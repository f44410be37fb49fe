#pragma once

namespace quorva::common {

class ClientSetup;

// Adds the module contexts' binding that this folder supplies:
// "room_forward_join" to ForwardJoinRoomCommand.
void InstallRoomBindings(ClientSetup& setup);

}  // namespace quorva::common
