/*
 * Commands that start the room-list module, pass a join on, and remove or restore the game-type
 * prefab around a room. They work by dispatching events; the start command also checks and fires
 * the state machine.
 */
#include "lobby/roomlist/RoomListCommands.h"

#include <string>

#include "common/context/DataItems.h"
#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"
#include "lobby/roomlist/IRoomListStateMachine.h"
#include "lobby/roomlist/RoomListViewModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"
#include "platform/log/Log.h"

namespace quorva::lobby {

void RoomListStartCommand::execute() {
    log::info("RoomListModule::StartCommand");
    auto machine = injector().get<IRoomListStateMachine>();
    // In any other state neither the controller is added nor the trigger fired.
    if (machine->States().state() != RoomListStates::initialize) {
        log::warning("RoomListModule::StartCommand:: already started");
        return;
    }
    common::ViewComponentItem item;
    item.Name = CONTROLLER_NAME;
    item.ScriptName = CONTROLLER_SCRIPT;
    dispatcher().dispatch(common::ViewComponentEvent::ADD, item);
    // Fired last, so the request for the controller is already out when the trigger's commands
    // run.
    machine->StateFire(RoomListTrigger::state_initialize);
}

void JoinRoomCommand::execute() {
    // Null when the event carries no RoomItem; the join then ends here.
    const auto* room = event().dataAs<protocol::RoomItem>();
    if (room == nullptr) {
        log::error("RoomState JoinRoomCommand:: needs a RoomItem; nothing joined");
        return;
    }
    log::info("RoomState JoinRoomCommand::" + room->RoomID.value_or(std::string()));
    dispatcher().dispatch(common::RoomEvent::FORWARD_JOIN, *room);
}

void RoomModuleStartCommand::execute() {
    log::info("RoomModuleStartCommand::StartCommand");
    dispatcher().dispatch(common::PrefabEvent::REMOVE,
                          std::string(RoomListViewModel::RoomTypeListPrefab));
}

void RoomModuleStopCommand::execute() {
    log::info("RoomModuleStopCommand::RoomStopCommand");
    // Must name the same prefab as RoomModuleStartCommand removes, or the stop would not undo the
    // start.
    dispatcher().dispatch(common::PrefabEvent::ADD,
                          std::string(RoomListViewModel::RoomTypeListPrefab));
}

}  // namespace quorva::lobby
