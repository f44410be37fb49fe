/*
 * Wires a room's context so that events reach the code that handles them. Models are bound first,
 * then screens, state commands, handlers and room commands. The state machine dispatches trigger
 * names and operation codes, and the bindings made here turn those into commands. On removal the
 * context sends itself the remove event, which starts the leave work.
 */
#include "common/rooms/RoomModuleContext.h"

#include "common/models/BaseClockModel.h"
#include "common/models/LobbyModels.h"
#include "common/rooms/GameChangeViewCommand.h"
#include "common/rooms/RoomBuyInHandlers.h"
#include "common/rooms/RoomChatHandlers.h"
#include "common/rooms/RoomCommands.h"
#include "common/rooms/RoomEntryHandlers.h"
#include "common/rooms/RoomEvent.h"
#include "common/rooms/RoomReplyDeadline.h"
#include "common/views/ViewModel.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::common {
void RoomModuleContext::mapBindings() {
    ModuleContext::mapBindings();
    // Unbinding first leaves one binding for this event whether or not the bridge already had one.
    bridge().unbind(QRContextEvent::DESTROY_ALL_ROOM);
    bridge().bind(QRContextEvent::DESTROY_ALL_ROOM);
    bindModels();
    // Has to follow bindModels, because the screens and mediators that subsystems add here build
    // on the room models.
    bindPoint(RoomPoint::Screens);
    bindStateCommands();
    commandBinder().bind<GameChangeViewCommand>(GameEvent::CHANGE_VIEW);
    bindHandlers();
    bindRoomCommands();
}

void RoomModuleContext::bindModels() {
    auto& in = injector();
    in.bindSingleton<IRoomUserListModel, RoomUserListModel>();
    in.bindSingleton<IRoomStateMachine, RoomStateMachine>();
    in.bindSingleton<RoomReplyDeadline>();
    in.bindSingleton<IViewModel, GameViewModel>();
    in.bindSingleton<ICountDownClockModel, GameClockModel>(GameClockModel::NAME);
    in.bindSingleton<IRoomErrorModel, RoomErrorModel>();
    in.bindSingleton<IRoomBuyInModel, RoomBuyInModel>();
    in.bindSingleton<IRoomChatModel, RoomChatModel>();
    in.bindSingleton<ICurrentRoomUserInfo, CurrentRoomUserInfo>();
    in.bindSingleton<IRoomGiftModel, RoomGiftModel>();
    // Bound across contexts and therefore only when none is there yet: the first room binds the
    // manager and later rooms share it instead of replacing it.
    if (!in.hasBinding<IEmoticonManager>()) {
        in.bindCrossContextSingleton<IEmoticonManager, EmoticonManager>();
    }
    in.bindType<IRoomSoundModel, RoomSoundModel>();
}

// Each key is a trigger's name, the same one RoomStateMachine::entered dispatches after a
// transition. A trigger with no binding here would change the state without any work being done.
// The two chat triggers are left out because the machine passes chat on under the chat codes.
void RoomModuleContext::bindStateCommands() {
    auto& c = commandBinder();
    c.bind<RoomInitializeStateCommand>(ioc::keyOf(RoomTrigger::room_state_initialize));
    c.bind<RoomStatusStateCommand>(ioc::keyOf(RoomTrigger::room_state_status));
    c.bind<RoomWaitingStateCommand>(ioc::keyOf(RoomTrigger::room_state_waiting));
    c.bind<RoomStatusSuccessCommand>(ioc::keyOf(RoomTrigger::room_state_status_success));
    c.bind<RoomJoinStateCommand>(ioc::keyOf(RoomTrigger::room_state_join));
    c.bind<RoomJoiningStateCommand>(ioc::keyOf(RoomTrigger::room_state_joining));
    c.bind<RoomJoinedStateCommand>(ioc::keyOf(RoomTrigger::room_state_joined));
    c.bind<RoomLeaveStateCommand>(ioc::keyOf(RoomTrigger::room_state_leave));
    c.bind<RoomErrorStateCommand>(ioc::keyOf(RoomTrigger::room_state_error));
}

void RoomModuleContext::bindHandlers() {
    using Op = protocol::RoomOperationCode;
    using Ev = protocol::RoomEventCode;
    // RoomUpdate and RoomChat occur both as operations and as events, with a different handler for
    // each, so the enum matters as much as the name. Op::RoomChat is also the key under which the
    // state machine passes on a line of room chat.
    auto& c = commandBinder();
    c.bind<RoomStatusHandler>(ioc::keyOf(Op::RoomStatus));
    c.bind<RoomUpdateHandler>(ioc::keyOf(Op::RoomUpdate));
    c.bind<RoomUserListHandler>(ioc::keyOf(Op::RoomUserList));
    c.bind<RoomJoinRequestHandler>(ioc::keyOf(Op::RoomJoinRequest));
    c.bind<RoomJoinHandler>(ioc::keyOf(Op::RoomJoin));
    c.bind<RoomLeaveHandler>(ioc::keyOf(Op::RoomLeave));
    c.bind<RoomChatHandler>(ioc::keyOf(Op::RoomChat));
    c.bind<RoomBuyInRequestHandler>(ioc::keyOf(Op::RoomBuyInRequest));
    c.bind<RoomUserUpdateHandler>(ioc::keyOf(Ev::RoomUserUpdate));
    c.bind<RoomUserJoinEventHandler>(ioc::keyOf(Ev::RoomUserJoin));
    c.bind<RoomUserLeaveEventHandler>(ioc::keyOf(Ev::RoomUserLeave));
    c.bind<RoomChatEventHandler>(ioc::keyOf(Ev::RoomChat));
    c.bind<RoomUpdateEventHandler>(ioc::keyOf(Ev::RoomUpdate));
    bindPoint(RoomPoint::Handlers);
}

void RoomModuleContext::bindRoomCommands() {
    auto& c = commandBinder();
    // Bound once because onRemove dispatches REMOVE again. A room removed while joining stays in
    // room_joining, so a second run would repeat the whole leave work.
    c.bindOnce<RoomRemoveCommand>(RoomEvent::REMOVE);
    c.bind<RoomRemoveByTypeCommand>(RoomEvent::REMOVE_BY_TYPE);
    c.bind<RoomShowBuyInCommand>(RoomEvent::SHOW_BUYIN);
    c.bind<RoomHideBuyInCommand>(RoomEvent::HIDE_BUYIN);
    // The same command as for room_state_error, but reached without the machine: the error screen
    // appears and the room's state stays as it is.
    c.bind<RoomErrorStateCommand>(RoomEvent::SHOW_ERROR);
    c.bind<RoomDestroyCommand>(QRContextEvent::DESTROY_ALL_ROOM);
    c.bind<RoomPublicChatCommand>(MessageEvent::PUBLIC_MESSAGE);
    c.bind<RoomPlayGiftCommand>(RoomEvent::PLAY_GIFT);
}

void RoomModuleContext::onRemove() {
    log::info("RoomModuleContext was destroyed OnRemove:: " + Id());
    // Dispatched before the base class starts its own removal, so that the leave work still runs
    // in a context that is whole.
    dispatcher().dispatch(RoomEvent::REMOVE, Id());
    ModuleContext::onRemove();
}

}  // namespace quorva::common
