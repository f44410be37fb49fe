#pragma once

#include "common/context/ClientSetup.h"

namespace quorva::videochat {

// Registers the video chat room: its module component under the script name
// the module list gives ("Assets.Quorva.VideoChatModule.VideoChatContextView").
// The stage call and room screens bring their classes and mediations.
void install(common::ClientSetup& setup);

}  // namespace quorva::videochat
