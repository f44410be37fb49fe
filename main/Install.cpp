/*
 * Runs the chat and the plays installers in turn on the same setup.
 */
#include "main/Install.h"

#include "main/chat/ChatRows.h"
#include "main/plays/MainPlays.h"

namespace quorva::main {

void install(common::ClientSetup& setup) {
    InstallChatRows(setup);
    InstallMainPlays(setup);
}

}  // namespace quorva::main
