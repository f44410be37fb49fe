/*
 * Does the work of each room state and pushes the room on to the next one. RoomStartCommand binds
 * the RoomItem and fires the first trigger; the machine dispatches that trigger's name, which runs
 * the next command here. The chain goes by itself through initialize, status and waiting, then
 * pauses for the server's status reply, and pauses again at the join screen. The commands share
 * the RoomItem, the state machine and the saved login, which joining fills and leaving empties.
 */
#include "common/rooms/RoomStateCommands.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/lifecycle/ModuleStateCommands.h"
#include "common/rooms/RoomEvent.h"
#include "common/views/ViewModel.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::common {
namespace {

std::string text(const json::Text& value) {
    return value ? *value : std::string();
}

// The active variant's screen of that name, or its bare name when the
// variant has none.
void addScreen(ioc::EventDispatcher& dispatcher, IViewModel& views, std::string_view name) {
    // With no such item nothing is added: the room's state has already changed, and only the
    // warning tells why no screen appeared.
    if (protocol::PrefabItem* item = views.PrefabItem(std::string(name))) {
        dispatcher.dispatch(PrefabEvent::ADD_ITEM, *item);
        return;
    }
    log::warning("Room:: the active view has no " + std::string(name));
}

}  // namespace

void RoomModuleLoadAssetSuccessStateCommand::execute() {
    log::info("ModuleLoadAssetSuccessStateCommand :: " + contextView->name());
    RemoveLoadingScreen(*viewModel, dispatcher());
}

void RoomStartCommand::execute() {
    // The pointer form of any_cast gives null instead of throwing when DefaultData is empty or
    // holds another type, so bad load data and a missing load item end in the same branch.
    const auto* room =
        loadModuleItem ? std::any_cast<protocol::RoomItem>(&loadModuleItem->DefaultData) : nullptr;
    if (room == nullptr) {
        log::error("RoomStartCommand :: the room context was loaded without a RoomItem");
        dispatcher().dispatch(RoomEvent::ROOM_STOP);
        dispatcher().dispatch(QRContextEvent::DESTROY);
        return;
    }
    log::info("RoomStartCommand :: " + text(room->RoomID));
    // Bound before the first trigger, because the commands that follow take the room's id and type
    // from roomItem.
    rebindRoomItem(injector(), *room);
    RSM->StateFire(RoomTrigger::room_state_initialize);
}

void RoomInitializeStateCommand::execute() {
    dispatcher().dispatch(RoomEvent::ROOM_START);
    dispatcher().dispatch(PrefabEvent::ADD, std::string(GameViewModel::RoomFramePrefab));
    RSM->StateFire(RoomTrigger::room_state_status);
}

void RoomStatusStateCommand::execute() {
    // The machine moves to room_waiting before the request goes out. Only that state has rows for
    // a status success or error, so a reply that arrived in room_status would be dropped with a
    // warning.
    RSM->StateFire(RoomTrigger::room_state_waiting);
    dispatcher().dispatch(ioc::keyOf(protocol::RoomOperationCode::RoomStatus), roomIdOf(roomItem));
}

void RoomWaitingStateCommand::execute() {
    dispatcher().dispatch(PrefabEvent::ADD, std::string(GameViewModel::WaitingPrefab));
}

void RoomJoiningStateCommand::execute() {
    dispatcher().dispatch(PrefabEvent::ADD, std::string(GameViewModel::WaitingPrefab));
}

void RoomStatusSuccessCommand::execute() {
    dispatcher().dispatch(PrefabEvent::REMOVE, std::string(GameViewModel::WaitingPrefab));
    RSM->StateFire(RoomTrigger::room_state_join);
}

void RoomJoinStateCommand::execute() {
    const auto user = mainUserModel ? mainUserModel->UserItem() : nullptr;
    log::info("RoomState RoomJoinStateCommand:: " + fsm::describe(RSM->States().state()) +
              " RoomID:: " + roomIdOf(roomItem) +
              " OwnerId:: " + log::maskedKey(roomItem ? text(roomItem->OwnerId) : std::string()) +
              " UserKey:: " + log::maskedKey(user ? text(user->UserKey) : std::string()));
    addScreen(dispatcher(), *viewModel, GameViewModel::RoomJoinPrefab);
}

void RoomErrorStateCommand::execute() {
    const auto message = event().text();
    // An event without text clears the message, so the screen cannot show one left by an earlier
    // error. The model is set first so that the screen finds the text when it is added.
    errorModel->ErrorMsg(message ? std::optional<std::string>(*message) : std::nullopt);
    addScreen(dispatcher(), *viewModel, GameViewModel::RoomErrorPrefab);
}

void RoomRemoveCommand::execute() {
    auto& machine = RSM->States();
    // room_joining has no row for room_state_leave, so firing it would only log a warning.
    // Dispatching the trigger's name directly runs RoomLeaveStateCommand all the same, and the
    // machine stays in room_joining.
    if (machine.isInState(RoomStates::room_joining)) {
        log::info("RoomRemoveCommand:: leaving " + roomIdOf(roomItem) +
                  " before the join was answered");
        dispatcher().dispatch(fsm::enumName(RoomTrigger::room_state_leave));
        return;
    }
    RSM->StateFire(RoomTrigger::room_state_leave);
}

void RoomJoinedStateCommand::execute() {
    log::info("RoomState RoomJoinedStateCommand:: " + roomIdOf(roomItem));
    // For example, room "12" of type 3 is saved as DefaultRoom "12" and GameType "3".
    // RoomLeaveStateCommand sets both back to empty.
    LoginItem->DefaultRoom = roomIdOf(roomItem);
    LoginItem->GameType = std::to_string(roomItem ? roomItem->RoomType : 0);
    playerPrefs->SaveLoginItem();
    dispatcher().dispatch(PrefabEvent::REMOVE, std::string(GameViewModel::WaitingPrefab));
    dispatcher().dispatch(PrefabEvent::REMOVE, std::string(GameViewModel::RoomJoinPrefab));
}

void RoomLeaveStateCommand::execute() {
    log::info("RoomState RoomLeaveStateCommand:: " + roomIdOf(roomItem));
    LoginItem->DefaultRoom = std::string();
    LoginItem->GameType = std::string();
    playerPrefs->SaveLoginItem();
    if (const auto user = mainUserModel ? mainUserModel->UserItem() : nullptr) {
        // GameUserItem and Rooms may each be absent. The user's local list of rooms is emptied at
        // once, without waiting for the leave reply.
        if (user->GameUserItem && user->GameUserItem->Rooms) {
            user->GameUserItem->Rooms->clear();
        }
    }
    // The request carries a copy of the RoomItem, or an empty value when there is no room. It goes
    // out before ROOM_STOP, so whatever reacts to the stop runs after the leave was requested.
    dispatcher().dispatch(ioc::keyOf(protocol::RoomOperationCode::RoomLeave),
                          roomItem ? std::any(*roomItem) : std::any());
    dispatcher().dispatch(RoomEvent::ROOM_STOP);
}

}  // namespace quorva::common
