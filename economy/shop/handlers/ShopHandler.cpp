/*
 * Writes a log line on each run and touches nothing else.
 */
#include "economy/shop/handlers/ShopHandler.h"

#include "platform/log/Log.h"

namespace quorva::economy {

void ShopHandler::Execute() {
    log::info("ShopHandler");
}

}  // namespace quorva::economy
