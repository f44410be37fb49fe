/*
 * Holds the commands for joining and starting a slot room. After the common joined work, the
 * waiting screen is asked for before UserStatus is dispatched, so it goes up ahead of that step.
 */
#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "games/slots/commands/SlotRoomJoinedStateCommand.h"
#include "games/slots/commands/SlotStartCommand.h"
#include "platform/log/Log.h"
#include "protocol/slots/SlotCodes.h"

namespace quorva::games::slots {

void SlotStartCommand::execute() {
    log::info("SlotStartCommand:: the slot room starts");
}

void SlotRoomJoinedStateCommand::execute() {
    RoomJoinedStateCommand::execute();
    dispatcher().dispatch(common::PrefabEvent::ADD,
                          std::string(common::GameViewModel::WaitingPrefab));
    dispatcher().dispatch(ioc::keyOf(protocol::SlotOperationCode::UserStatus));
}

}  // namespace quorva::games::slots
