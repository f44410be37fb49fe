/*
 * Range checks on decoded machines and users: the list check runs the single-machine check down
 * the list until one fails, and a failure goes through refuse, which supplies both the reason and
 * the false result.
 */
#include "protocol/slots/SlotItems.h"

#include <limits>
#include <utility>

#include "protocol/slots/SlotCodes.h"

namespace quorva::protocol::slots {
namespace {

bool refuse(std::string* error, std::string reason) {
    if (error) {
        *error = std::move(reason);
    }
    return false;
}

}  // namespace

bool readable(const MachineItem& machine, std::string* error) {
    // Dividing the limit, rather than multiplying the bet, keeps the check itself from
    // overflowing; integer division rounds down, so a bet equal to kMostPerLine still fits.
    constexpr std::int64_t kMostPerLine = std::numeric_limits<std::int64_t>::max() /
                                          (static_cast<std::int64_t>(PayTypes::Max) * kMostLines);
    if (machine.BetAmountPerLine < 1 || machine.BetAmountPerLine > kMostPerLine) {
        return refuse(error, "MachineItem.BetAmountPerLine out of range: " +
                                 std::to_string(machine.BetAmountPerLine));
    }
    if (machine.Credit < 0) {
        return refuse(error, "MachineItem.Credit is below zero: " + std::to_string(machine.Credit));
    }
    return true;
}

// An empty list passes; otherwise error describes the first bad machine.
bool readable(const std::vector<MachineItem>& machines, std::string* error) {
    for (const auto& machine : machines) {
        if (!readable(machine, error)) {
            return false;
        }
    }
    return true;
}

bool readable(const SlotUserItem& user, std::string* error) {
    if (user.Credit < 0 || user.gameCredit < 0) {
        return refuse(error, "SlotUserItem: a credit below zero");
    }
    return true;
}

}  // namespace quorva::protocol::slots
