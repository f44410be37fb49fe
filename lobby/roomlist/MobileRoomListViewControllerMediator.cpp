/*
 * Chooses which of two room-list templates the phone layout shows and asks for it to be added. The
 * state-change handler gets no state with its event, so it reads the machine's current one, and
 * only show_room_list leads on to the choice. That choice draws on the user's role, the server
 * config and the current game type. The resulting name is looked up in the view model, and the
 * item found goes out as an ADD event.
 */
#include "lobby/roomlist/MobileRoomListViewControllerMediator.h"

#include <array>
#include <string>

#include "common/context/EventNames.h"
#include "common/validation/UserHelper.h"
#include "lobby/roomlist/RoomListViewModel.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::lobby {
namespace {

using protocol::ServerTypeCode;

// Games whose rooms are always listed in full.
constexpr std::array kFullListGames{ServerTypeCode::Dice, ServerTypeCode::SlotMachine,
                                    ServerTypeCode::Sicbo, ServerTypeCode::VideoChat};

}  // namespace

std::string_view MobileRoomListViewControllerMediator::RoomScreenFor(std::int32_t gameType,
                                                                     bool staff,
                                                                     bool joinRoomLimited) {
    // From here the loop can only turn fullList on, never off. With joining limited and no staff
    // role it starts false: Dice turns it true and gives RoomListPrefab_Ex, while a game outside
    // the array leaves it false and gives RoomListPrefab.
    bool fullList = staff || !joinRoomLimited;
    for (const auto game : kFullListGames) {
        fullList = fullList || gameType == static_cast<std::int32_t>(game);
    }
    return fullList ? RoomListViewModel::RoomListPrefab_Ex : RoomListViewModel::RoomListPrefab;
}

void MobileRoomListViewControllerMediator::onRegister() {
    listen(dispatcher(), fsm::enumName(RoomListTrigger::action_state_change_room_list),
           [this] { StateChange(); });
}

void MobileRoomListViewControllerMediator::StateChange() {
    const auto state = SM->States().state();
    const std::string name(fsm::enumName(state));
    log::info("-->MobileControllerMediator stateChange::: " + name);
    if (state == RoomListStates::get_game_list_success) {
        return;
    }
    log::info("MobileControllerMediator stateChange :: " + name);
    if (state == RoomListStates::show_room_list) {
        ShowRoomList();
    }
}

void MobileRoomListViewControllerMediator::ShowRoomList() {
    const auto user = mainUserModel->UserItem();
    // The null test comes first because the role helpers take the user by reference; with no user
    // the player counts as ordinary.
    const bool staff =
        user && (common::UserHelper::isAdmin(*user) || common::UserHelper::isOperator(*user));
    const auto server = configModel->serverConfigItem();
    // A missing server config counts as no limit, which leads to the full list.
    const bool limited = server && server->IsJoinRoomLimited;
    const std::string screen(RoomScreenFor(roomListModel->GetGameType(), staff, limited));
    log::info("MobileControllerMediator:: room screen " + screen);
    const auto* item = viewModel->PrefabItem(screen);
    // A name without an item ends here, since the dispatch below dereferences the pointer.
    if (item == nullptr) {
        log::warning("MobileControllerMediator:: the view variant has no template " + screen);
        return;
    }
    dispatcher().dispatch(common::PrefabEvent::ADD, *item);
}

}  // namespace quorva::lobby
