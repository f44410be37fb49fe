/*
 * Runs the base's joined steps, then shows the waiting overlay and dispatches UserStatus, which
 * DiceUserHandler is bound to. The overlay stays until DiceStartViewCommand or abandonJoin
 * dispatches its removal.
 */
#include "games/dice/commands/DiceRoomJoinedStateCommand.h"

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {

void DiceRoomJoinedStateCommand::execute() {
    common::RoomJoinedStateCommand::execute();
    log::info("DiceRoomJoinedStateCommand:: " + common::roomIdOf(roomItem));
    dispatcher().dispatch(common::PrefabEvent::ADD,
                          std::string(common::GameViewModel::WaitingPrefab));
    dispatcher().dispatch(ioc::keyOf(protocol::DiceOperationCode::UserStatus));
}

}  // namespace quorva::games::dice
