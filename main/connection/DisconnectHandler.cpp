/*
 * Passes a disconnect request straight on to the server connection service.
 */
#include "main/connection/DisconnectHandler.h"

#include "platform/log/Log.h"

namespace quorva::main {

void DisconnectHandler::Execute() {
    log::info("DisconnectHandler");
    serverService->Disconnect();
}

}  // namespace quorva::main
