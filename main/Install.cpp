#include "main/Install.h"

#include "main/chat/ChatRows.h"

namespace quorva::main {

void install(common::ClientSetup& setup) {
    InstallChatRows(setup);
}

}  // namespace quorva::main
