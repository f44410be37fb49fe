/*
 * Turns a game-type event into a room-list request: the payload gives the type, the room-type
 * model supplies the matching game, and the state machine is asked for its rooms.
 */
#include "lobby/roomlist/RoomTypeSelectCommand.h"

#include <string>

#include "lobby/roomlist/IRoomListStateMachine.h"
#include "lobby/roomlist/RoomTypeMediator.h"
#include "platform/ioc/Injector.h"
#include "platform/log/Log.h"

namespace quorva::lobby {

void RoomTypeSelectCommand::execute() {
    const auto* item = event().dataAs<common::RoomTypeItem>();
    if (item == nullptr) {
        log::error("RoomTypeSelectCommand:: needs a RoomTypeItem; nothing asked");
        return;
    }
    // The payload serves as the key here; the machine gets the game that GameOf finds, not the
    // event's own item.
    const auto game = RoomTypeMediator::GameOf(*injector().get<IRoomTypeModel>(), *item);
    if (!game) {
        log::warning("RoomTypeSelectCommand:: no game of type " + std::to_string(item->Id));
        return;
    }
    injector().get<IRoomListStateMachine>()->GetRoomList(*game);
}

}  // namespace quorva::lobby
