/*
 * Writes one log line when executed and changes no state.
 */
#include "common/context/BankAchievementCommand.h"

#include "platform/log/Log.h"

namespace quorva::common {

void BankAchievementCommand::execute() {
    log::info("BankAchievementCommand:: ");
}

}  // namespace quorva::common
