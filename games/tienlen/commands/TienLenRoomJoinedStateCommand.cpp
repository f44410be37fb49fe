/*
 * Runs the common join steps first, then asks for the active layout to be shown; without an active
 * layout it logs an error and sends no change_view, so no table is put up.
 */
#include "games/tienlen/commands/TienLenRoomJoinedStateCommand.h"

#include "common/context/EventNames.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"

namespace quorva::games::tienlen {

void TienLenRoomJoinedStateCommand::execute() {
    common::RoomJoinedStateCommand::execute();
    log::info("TienLenRoomJoinedStateCommand");
    const auto active = gameViewModel->ActiveViewItem();
    if (!active) {
        log::error("TienLenRoomJoinedStateCommand:: the room has no active view");
        return;
    }
    dispatcher().dispatch(common::GameEvent::CHANGE_VIEW, *active);
}

}  // namespace quorva::games::tienlen
