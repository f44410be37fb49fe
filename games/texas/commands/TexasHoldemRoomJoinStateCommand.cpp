/*
 * Runs the base's joined steps, then announces the room's active view.
 */
#include "games/texas/commands/TexasHoldemRoomJoinStateCommand.h"

#include "common/context/EventNames.h"
#include "platform/log/Log.h"

namespace quorva::games::texas {

void TexasHoldemRoomJoinStateCommand::execute() {
    common::RoomJoinedStateCommand::execute();
    log::info("TexasHoldemRoomJoinedStateCommand");
    const auto active = viewModel ? viewModel->ActiveViewItem() : nullptr;
    // Covers a missing view model as well as one without an active view; the joined steps have run
    // by then, only the view change is left out.
    if (!active) {
        log::warning("TexasHoldemRoomJoinedStateCommand:: the room has no active view");
        return;
    }
    dispatcher().dispatch(common::GameEvent::CHANGE_VIEW, *active);
}

}  // namespace quorva::games::texas
