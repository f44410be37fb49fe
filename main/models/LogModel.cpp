/*
 * Replaces the whole list, then announces the new one if a dispatcher is set.
 */
#include "main/models/LogModel.h"

namespace quorva::main {

void LogModel::ADD(const std::vector<protocol::LogItem>& logItems) {
    Logs = logItems;
    if (dispatcher) {
        dispatcher->dispatch(LOG_LIST_UPDATE, logItems);
    }
}

}  // namespace quorva::main
