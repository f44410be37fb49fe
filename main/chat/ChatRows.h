#pragma once

namespace quorva::main {

// Sets the main context's rows of the global chat and server notice
// handlers: 38, 212, 213, 53 and 42. Call once at start-up.
void InstallChatRows();

}  // namespace quorva::main
