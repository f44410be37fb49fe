/*
 * Leaves the open rooms and enters the one carried by the event. The checks that can refuse all
 * come before DESTROY_ALL_ROOM, so a refused join leaves the player where they were. Only then is
 * a load item built from the module and the room and given to the state machine.
 */
#include "common/rooms/ForwardJoinRoomCommand.h"

#include <limits>

#include "common/context/EventNames.h"
#include "platform/log/Log.h"

namespace quorva::common {

void ForwardJoinRoomCommand::execute() {
    log::info("ForwardJoinRoomCommand1");
    const auto* room = event().dataAs<protocol::RoomItem>();
    if (room == nullptr) {
        log::error("ForwardJoinRoomCommand:: needs a RoomItem");
        return;
    }
    const std::string roomId = room->RoomID.value_or(std::string());
    // A context that already exists under this id means the room is open, so it is not torn down
    // and loaded again.
    if (contextModel->Context(roomId) != nullptr) {
        dispatcher().dispatch(MessageEvent::QUICK_MESSAGE, std::string(ALREADY_JOINED));
        return;
    }
    std::optional<protocol::ModuleItem> module;
    // Checked before the narrowing cast: a RoomType of 257 would otherwise become 1 and pick
    // another game's module. Out of range ends like an unknown game.
    if (room->RoomType >= 0 && room->RoomType <= std::numeric_limits<std::uint8_t>::max()) {
        module = moduleModel->GetModuleByCode(static_cast<std::uint8_t>(room->RoomType));
    }
    if (!module) {
        log::error("ForwardJoinRoomCommand::moduleItem is null");
        dispatcher().dispatch(MessageEvent::QUICK_MESSAGE, std::string(NO_GAME));
        return;
    }
    log::info("ForwardJoinRoomCommand2::otherRoomItem.RoomType::" + std::to_string(room->RoomType));
    dispatcher().dispatch(QRContextEvent::DESTROY_ALL_ROOM);
    log::info("ForwardJoinRoomCommand4");
    LoadModuleItem item;
    item.ModuleCode = module->Code;
    item.ModuleId = module->id.value_or(std::string());
    item.ContextId = roomId;
    item.DefaultData = *room;
    MSM->LoadContext(item);
}

}  // namespace quorva::common
