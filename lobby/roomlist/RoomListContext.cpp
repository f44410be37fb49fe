#include "lobby/roomlist/RoomListContext.h"

#include "common/context/EventNames.h"
#include "common/lifecycle/ModuleStartCommand.h"
#include "common/lifecycle/ModuleStateCommands.h"
#include "common/rooms/RoomEntryHandlers.h"
#include "common/rooms/RoomEvent.h"
#include "lobby/roomlist/CreateRoomHandler.h"
#include "lobby/roomlist/GameListHandler.h"
#include "lobby/roomlist/IRoomTypeModel.h"
#include "lobby/roomlist/RoomListCommands.h"
#include "lobby/roomlist/RoomListHandler.h"
#include "lobby/roomlist/RoomListModel.h"
#include "lobby/roomlist/RoomListStateCommands.h"
#include "lobby/roomlist/RoomListStateMachine.h"
#include "lobby/roomlist/RoomListViewModel.h"
#include "lobby/roomlist/RoomTypeModel.h"
#include "lobby/roomlist/RoomTypeScreens.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::lobby {
namespace {

template <class E>
std::int32_t key(E code) {
    return static_cast<std::int32_t>(code);
}
std::string_view name(RoomListTrigger trigger) {
    return fsm::enumName(trigger);
}

}  // namespace

void RoomListContext::bindMediations() {
    BindRoomTypeMediators(mediationBinder());
}

void RoomListContext::mapBindings() {
    ModuleContext::mapBindings();
    bridge().unbind(common::RoomEvent::ROOM_START);
    bridge().bind(common::RoomEvent::ROOM_START);
    bridge().unbind(common::RoomEvent::ROOM_STOP);
    bridge().bind(common::RoomEvent::ROOM_STOP);

    auto& in = injector();
    in.bindSingleton<common::IRoomListModel, RoomListModel>();
    in.bindSingleton<IRoomListStateMachine, RoomListStateMachine>();
    in.bindSingleton<common::IViewModel, RoomListViewModel>();
    in.bindSingleton<IRoomTypeModel, RoomTypeModel>();

    bindMediations();

    using T = RoomListTrigger;
    using Op = protocol::RoomListOperationCode;
    auto& c = commandBinder();
    c.bind<InitializeStateCommand>(name(T::state_initialize));
    c.bind<GetGameListStateCommand>(name(T::state_get_game_list));
    c.bind<GetGameListSuccessStateCommand>(name(T::state_get_game_list_success));
    c.bind<GetRoomListStateCommand>(name(T::state_get_room_list));
    c.bind<ShowRoomListStateCommand>(name(T::state_show_room_list));
    c.bind<ReadyStateCommand>(name(T::state_ready));
    c.bind<ErrorStateCommand>(name(T::state_error));
    c.bind<JoinRoomCommand>(name(T::action_join_room));
    c.bind<RoomModuleStartCommand>(common::RoomEvent::ROOM_START);
    c.bind<RoomModuleStopCommand>(common::RoomEvent::ROOM_STOP);
    c.bind<common::RoomJoinSmartHandler>(key(Op::RoomJoinSmart));
    c.bind<RoomListHandler>(key(Op::RoomList));
    c.bind<CreateRoomHandler>(key(Op::CreateRoom));
    c.bind<GameListHandler>(key(protocol::ClientOperationCode::GameList));
    c.bindOnce<common::ModuleStartCommand>(common::QRContextEvent::START);
    c.bindOnce<common::ModuleLoadAssetSuccessStateCommand, RoomListStartCommand>(
        "module_state_load_asset_success");
}

}  // namespace quorva::lobby
