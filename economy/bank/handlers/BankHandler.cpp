/*
 * Logs that it ran, and logs once more when a response is present, changing no state.
 */
#include "economy/bank/handlers/BankHandler.h"

#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"

namespace quorva::economy {

void BankHandler::Execute() {
    log::info("BankHandler");
    if (response() != nullptr) {
        log::info("BankHandler response");
    }
}

}  // namespace quorva::economy
