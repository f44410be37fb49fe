/*
 * Applies one pushed move of a stake between two boxes. The dealers, the move and its user are all
 * read and checked before anything is stored, so a push lacking one of them changes no model.
 */
#include "games/dice/handlers/events/DiceMoveEventHandler.h"

#include "games/dice/DiceEvent.h"

namespace quorva::games::dice {
namespace {
constexpr std::string_view kName = "DiceMoveEventHandler";
}

void DiceMoveEventHandler::Handle(const protocol::Event& pushed) {
    using protocol::dice::DiceKeys;
    const auto both = dealers(pushed, kName);
    auto move = both ? value(pushed, DiceKeys::Move, kName) : std::nullopt;
    const auto mover = move ? value(pushed, DiceKeys::User, kName) : std::nullopt;
    if (!mover || !isBox(move->MoveFrom, kName) || !isBox(move->MoveTo, kName)) {
        return;
    }
    log::info("DiceMoveEventHandler:: " + mover->UserName.value_or(shortKey(move->UserKey)) +
              " moves " + std::to_string(move->Amount));
    store(*diceDealerModel, *both);
    // A move of 50 from box 3 to box 5 passes -50 for 3 and 50 for 5.
    diceItemModel->Update(move->MoveFrom, -move->Amount);
    diceItemModel->Update(move->MoveTo, move->Amount);
    if (isOwn(move->UserKey, *diceUserModel)) {
        diceUserModel->UpdateItem(*mover);
        diceBetMoveHistoryModel->AddMove(std::make_shared<MoveItem>(*move));
    }
    dispatcher().dispatch(DiceEvent::MOVE_EVENT, *move);
}

}  // namespace quorva::games::dice
