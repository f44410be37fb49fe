/*
 * Sends the move held in the user model for a local dispatch and shows a refused reply as an error
 * row. The local checks run from the shared limit through the credit to the pair itself, and the
 * first that fails ends the call without a request.
 */
#include "games/dice/handlers/DiceMoveHandler.h"

#include "games/dice/DiceMessageConstant.h"
#include "games/dice/handlers/DiceRefusal.h"

namespace quorva::games::dice {
namespace {
constexpr std::string_view kName = "DiceMoveHandler";
constexpr std::int32_t kLimit = 10;
// The toast below spells this amount out, so both have to change together. A credit of 1,999,999
// is refused and 2,000,000 passes.
constexpr std::int64_t kCreditToMove = 2'000'000;
}  // namespace

void DiceMoveHandler::Execute() {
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
    // This is the counter DiceBetHandler tests too, so bets use up moves: six bets and four moves
    // reach the limit of ten.
    if (diceUserModel->LimitBetMove() >= kLimit) {
        errorRow(dispatcher(), DiceMessageConstant::ERROR_LIMIT_NUMBER_OF_MOVE);
        toast(dispatcher(), "Bet/Move Limited(10 times)");
        return;
    }
    if (diceUserModel->DiceUserItem()->Credit < kCreditToMove) {
        toast(dispatcher(), "Require 2,000,000 to move !!!");
        return;
    }
    const auto move = protocol::dice::newMoveItem(
        diceUserModel->MoveFrom(), diceUserModel->MoveTo(), diceUserModel->MovePercent());
    // No item comes back when the boxes and percentage do not make a move, and the call then ends
    // without a message.
    if (!move) {
        return;
    }
    log::info("DiceMoveHandler:: move " + std::to_string(move->MoveFrom) + " to " +
              std::to_string(move->MoveTo));
    auto request = diceRequest(protocol::DiceOperationCode::Move);
    protocol::dice::put(request, protocol::dice::DiceKeys::Move, *move);
    send(request.build());
}

}  // namespace quorva::games::dice
