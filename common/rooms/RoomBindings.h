#pragma once

namespace quorva::common {

// Sets the shared binding row of module contexts that this folder supplies:
// "room_forward_join" to ForwardJoinRoomCommand. Call once at start-up.
void InstallRoomBindings();

}  // namespace quorva::common
