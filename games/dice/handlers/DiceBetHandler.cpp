/*
 * Handles both directions of a bet in one Execute: a reply is logged and, if refused, shown as a
 * row, a server event is ignored, and a local dispatch becomes a request built from the user
 * model.
 */
#include "games/dice/handlers/DiceBetHandler.h"

#include "games/dice/DiceMessageConstant.h"
#include "games/dice/handlers/DiceRefusal.h"

namespace quorva::games::dice {
namespace {
constexpr std::string_view kName = "DiceBetHandler";
// The toast text below repeats this number, so the two have to change together.
constexpr std::int32_t kLimit = 10;
}  // namespace

void DiceBetHandler::Execute() {
    if (const auto* reply = response()) {
        logReply(kName, *reply);
        if (!ok(*reply)) {
            serverErrorRow(dispatcher(), debugMessage(*reply));
        }
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    // With a count of 9 the bet still goes out; at 10 it is stopped here and the server is not
    // asked.
    if (diceUserModel->LimitBetMove() >= kLimit) {
        toast(dispatcher(), "Bet/Move Max(10 times)");
        errorRow(dispatcher(), DiceMessageConstant::ERROR_LIMIT_NUMBER_OF_BET);
        return;
    }
    const auto bet =
        protocol::dice::newBetItem(diceUserModel->BetOn(), diceUserModel->BetPercent());
    if (!bet) {
        return;
    }
    log::info("DiceBetHandler:: bet on " + std::to_string(bet->BetOn));
    auto request = diceRequest(protocol::DiceOperationCode::Bet);
    protocol::dice::put(request, protocol::dice::DiceKeys::Bet, *bet);
    send(request.build());
}

}  // namespace quorva::games::dice
