/*
 * Carries out what follows each state change of the room-list machine, by sending a request
 * through the dispatcher, firing the next trigger or just logging. The start-up chain runs from
 * initialize over the game list to ready; from there a chosen game leads to its room list and back
 * to ready. The waiting screen put up when rooms are asked for is taken down by the success
 * command and by the error command.
 */
#include "lobby/roomlist/RoomListStateCommands.h"

#include <charconv>
#include <optional>
#include <string>

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::lobby {
namespace {

using T = RoomListTrigger;

std::string text(const json::Text& value) {
    return value ? *value : std::string("null");
}

// A whole decimal number within 32 bits, or none.
std::optional<std::int32_t> decimal(const std::string& s) {
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Both checks are needed: from_chars stops at the first character that is no digit without
    // reporting an error, so "12a" gives 12 but ends too early, while "2147483648" and an empty
    // string fail with an error code.
    if (ec != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return value;
}

// Built on first use and kept, so the returned reference stays valid after the call.
const std::string& waiting() {
    static const std::string name(common::GameViewModel::WaitingPrefab);
    return name;
}

}  // namespace

void InitializeStateCommand::execute() {
    log::info("InitializeStateCommand :: RoomListModule");
    RSM->StateFire(T::state_get_game_list);
}

void GetGameListStateCommand::execute() {
    log::info("GetGameListStateCommand:: ");
    dispatcher().dispatch(ioc::keyOf(protocol::ClientOperationCode::GameList));
}

void GetGameListSuccessStateCommand::execute() {
    log::info("GetGameListSuccessStateCommand:State: " + fsm::describe(RSM->States().state()));
    // Has to come before JoinRoom: the machine takes action_join_room only in room_list_ready and
    // would ignore the join in get_game_list_success.
    RSM->StateFire(T::state_ready);
    const json::Text room = loginItem ? loginItem->DefaultRoom : json::Text();
    const json::Text type = loginItem ? loginItem->GameType : json::Text();
    log::info(fsm::describe(RSM->States().state()) + " LoginItem.DefaultRoom:: " + text(room) +
              " LoginItem.GameType:: " + text(type));
    if (!room || room->empty() || !type || type->empty()) {
        log::info("GetGameListSuccessStateCommand else " + text(room) + " " + text(type));
        return;
    }
    const auto roomType = decimal(*type);
    if (!roomType) {
        log::error("GetGameListSuccessStateCommand:: GameType is no 32-bit decimal number: " +
                   *type);
        return;
    }
    log::info("GetGameListSuccessStateCommand Join Default Room + " + *room + " " + *type);
    protocol::RoomItem item;
    item.RoomType = *roomType;
    item.RoomID = *room;
    RSM->JoinRoom(item);
}

void GetRoomListStateCommand::execute() {
    const auto* game = event().dataAs<protocol::GameItem>();
    // Checked before the waiting screen is added, since without a request no reply would come to
    // take it down.
    if (game == nullptr) {
        log::error("GetRoomListStateCommand:: needs a GameItem; nothing sent");
        return;
    }
    log::info("GetRoomListStateCommand:: " + text(game->id));
    // The waiting screen goes up before the request, so that even a quick reply finds it there to
    // remove.
    dispatcher().dispatch(common::PrefabEvent::ADD, waiting());
    dispatcher().dispatch(ioc::keyOf(protocol::RoomListOperationCode::RoomList), *game);
}

void ShowRoomListStateCommand::execute() {
    log::info("ShowRoomListStateCommand");
    dispatcher().dispatch(common::PrefabEvent::REMOVE, waiting());
    RSM->StateFire(T::state_ready);
}

void ReadyStateCommand::execute() {
    log::info("RoomListModule ReadyStateCommand::DefaultRoom::" +
              text(loginItem ? loginItem->DefaultRoom : json::Text()) +
              " UserName::" + text(loginItem ? loginItem->UserName : json::Text()) +
              " RSM.States.State::" + fsm::describe(RSM->States().state()));
}

void ErrorStateCommand::execute() {
    log::info("ErrorStateCommand");
    dispatcher().dispatch(common::PrefabEvent::REMOVE, waiting());
    RSM->StateFire(T::state_ready);
}

}  // namespace quorva::lobby
