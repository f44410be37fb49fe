/*
 * Wires the room-list module together: the objects its context shares, the mediator for each view,
 * and the command for each event. State triggers, server operation codes and named events all
 * become keys of one command binder, so a state change and a server reply are both answered by a
 * bound command. mapBindings is the entry point and calls bindMediations on its way.
 */
#include "lobby/roomlist/RoomListContext.h"

#include "common/context/EventNames.h"
#include "common/lifecycle/ModuleStartCommand.h"
#include "common/lifecycle/ModuleStateCommands.h"
#include "common/rooms/RoomEntryHandlers.h"
#include "common/rooms/RoomEvent.h"
#include "lobby/roomlist/CreateRoomHandler.h"
#include "lobby/roomlist/DesktopRoomListScreens.h"
#include "lobby/roomlist/GameListHandler.h"
#include "lobby/roomlist/IRoomTypeModel.h"
#include "lobby/roomlist/RoomListCommands.h"
#include "lobby/roomlist/RoomListEvent.h"
#include "lobby/roomlist/RoomListHandler.h"
#include "lobby/roomlist/RoomListModel.h"
#include "lobby/roomlist/RoomListReplyDeadline.h"
#include "lobby/roomlist/RoomListScreens.h"
#include "lobby/roomlist/RoomListStateCommands.h"
#include "lobby/roomlist/RoomListStateMachine.h"
#include "lobby/roomlist/RoomListViewModel.h"
#include "lobby/roomlist/RoomRemoveAllHandler.h"
#include "lobby/roomlist/RoomRemoveHandler.h"
#include "lobby/roomlist/RoomTypeModel.h"
#include "lobby/roomlist/RoomTypeScreens.h"
#include "lobby/roomlist/RoomTypeSelectCommand.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::lobby {
void RoomListContext::bindMediations() {
    BindRoomTypeMediators(mediationBinder());
    BindRoomListScreenMediators(mediationBinder());
    BindDesktopRoomListMediators(mediationBinder());
}

void RoomListContext::mapBindings() {
    ModuleContext::mapBindings();
    // Each key is unbound first so that the bind below starts from a clean key, whatever the base
    // bindings did with it.
    bridge().unbind(common::RoomEvent::ROOM_START);
    bridge().bind(common::RoomEvent::ROOM_START);
    bridge().unbind(common::RoomEvent::ROOM_STOP);
    bridge().bind(common::RoomEvent::ROOM_STOP);
    bridge().bind(RoomListEvent::ROOM_TYPE_SELECT);

    auto& in = injector();
    // Singletons, because the parts meet in these objects: RoomListHandler fills the same
    // IRoomListModel that RoomListMediator shows, and fires the same machine that
    // RoomListReplyDeadline checks.
    in.bindSingleton<common::IRoomListModel, RoomListModel>();
    in.bindSingleton<IRoomListStateMachine, RoomListStateMachine>();
    in.bindSingleton<common::IViewModel, RoomListViewModel>();
    in.bindSingleton<IRoomTypeModel, RoomTypeModel>();
    in.bindSingleton<RoomListReplyDeadline>();

    bindMediations();

    using T = RoomListTrigger;
    using Op = protocol::RoomListOperationCode;
    auto& c = commandBinder();
    // Keyed by trigger: state_show_room_list, fired by RoomListHandler after the last part,
    // belongs to ShowRoomListStateCommand.
    c.bind<InitializeStateCommand>(ioc::keyOf(T::state_initialize));
    c.bind<GetGameListStateCommand>(ioc::keyOf(T::state_get_game_list));
    c.bind<GetGameListSuccessStateCommand>(ioc::keyOf(T::state_get_game_list_success));
    c.bind<GetRoomListStateCommand>(ioc::keyOf(T::state_get_room_list));
    c.bind<ShowRoomListStateCommand>(ioc::keyOf(T::state_show_room_list));
    c.bind<ReadyStateCommand>(ioc::keyOf(T::state_ready));
    c.bind<ErrorStateCommand>(ioc::keyOf(T::state_error));
    // JoinRoomCommand reads the room from the event, so this trigger has to carry a RoomItem.
    c.bind<JoinRoomCommand>(ioc::keyOf(T::action_join_room));
    c.bind<RoomTypeSelectCommand>(RoomListEvent::ROOM_TYPE_SELECT);
    c.bind<RoomModuleStartCommand>(common::RoomEvent::ROOM_START);
    c.bind<RoomModuleStopCommand>(common::RoomEvent::ROOM_STOP);
    c.bind<common::RoomJoinSmartHandler>(ioc::keyOf(Op::RoomJoinSmart));
    // One handler serves both directions under this code: Execute tells a request from a reply by
    // what the event carries.
    c.bind<RoomListHandler>(ioc::keyOf(Op::RoomList));
    c.bind<CreateRoomHandler>(ioc::keyOf(Op::CreateRoom));
    c.bind<RoomRemoveHandler>(ioc::keyOf(Op::RoomRemove));
    c.bind<RoomRemoveAllHandler>(ioc::keyOf(Op::RoomRemoveAll));
    c.bind<GameListHandler>(ioc::keyOf(protocol::ClientOperationCode::GameList));
    c.bindOnce<common::ModuleStartCommand>(common::QRContextEvent::START);
    // The order counts: RoomListStartCommand is listed second, after the common command for loaded
    // assets.
    c.bindOnce<common::ModuleLoadAssetSuccessStateCommand, RoomListStartCommand>(
        "module_state_load_asset_success");
}

}  // namespace quorva::lobby
