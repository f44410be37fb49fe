/*
 * Turns single box clicks into a source and target pair kept in the user model, then dispatches
 * the Move operation key, which DiceMoveHandler answers by sending the request. Clicks on 3 and 5
 * send 3 to 5; a further click on 2 stores 3 and 5 as the previous pair and starts again from 2.
 */
#include "games/dice/commands/DiceMoveCommand.h"

#include <cstdint>

#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/dice/DiceCodes.h"
#include "protocol/shared/CodeTable.h"

namespace quorva::games::dice {

void DiceMoveCommand::execute() {
    const auto* code = event().dataAs<std::uint8_t>();
    if (code == nullptr || !protocol::isMember(static_cast<protocol::DiceCode>(*code))) {
        log::error("DiceMoveCommand:: needs a box code 1 to 8");
        return;
    }
    const std::int32_t box = *code;
    auto& user = *diceUserModel;
    if (user.IsBetMode()) {
        return;
    }
    // The finished pair is kept so that DiceSwitchBetMoveCommand can bring it back if the new one
    // is never completed.
    if (user.MoveFrom() >= 1 && user.MoveTo() >= 1) {
        user.PreMoveFrom(user.MoveFrom());
        user.PreMoveTo(user.MoveTo());
        user.MoveFrom(box);
        user.MoveTo(0);
        return;
    }
    if (user.MoveFrom() >= 1) {
        // A second click on the source is ignored and leaves it selected, so a move never has the
        // same box at both ends.
        if (box != user.MoveFrom()) {
            user.MoveTo(box);
            dispatcher().dispatch(ioc::keyOf(protocol::DiceOperationCode::Move));
        }
        return;
    }
    user.MoveFrom(box);
}

}  // namespace quorva::games::dice
