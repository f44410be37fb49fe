#pragma once

namespace quorva::common {
class ClientSetup;
}

namespace quorva::main {

// Adds the global chat and server notice handlers to the main context (42,
// 53, 38, 212, 213) and the global chat's 38 to every room context and to
// the friends context.
void InstallChatRows(common::ClientSetup& setup);

}  // namespace quorva::main
