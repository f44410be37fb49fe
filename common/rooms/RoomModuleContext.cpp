#include "common/rooms/RoomModuleContext.h"

#include "common/models/BaseClockModel.h"
#include "common/models/LobbyModels.h"
#include "common/rooms/GameChangeViewCommand.h"
#include "common/rooms/RoomBuyInHandlers.h"
#include "common/rooms/RoomChatHandlers.h"
#include "common/rooms/RoomCommands.h"
#include "common/rooms/RoomEntryHandlers.h"
#include "common/rooms/RoomEvent.h"
#include "common/views/ViewModel.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::common {
namespace {

template <class E>
std::int32_t key(E code) {
    return static_cast<std::int32_t>(code);
}

std::string_view name(RoomTrigger trigger) {
    return fsm::enumName(trigger);
}

}  // namespace

void RoomModuleContext::mapBindings() {
    ModuleContext::mapBindings();
    bridge().unbind(QRContextEvent::DESTROY_ALL_ROOM);
    bridge().bind(QRContextEvent::DESTROY_ALL_ROOM);
    bindModels();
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
    in.bindSingleton<IViewModel, GameViewModel>();
    in.bindSingleton<ICountDownClockModel, GameClockModel>(GameClockModel::NAME);
    in.bindSingleton<IRoomErrorModel, RoomErrorModel>();
    in.bindSingleton<IRoomBuyInModel, RoomBuyInModel>();
    in.bindSingleton<IRoomChatModel, RoomChatModel>();
    in.bindSingleton<ICurrentRoomUserInfo, CurrentRoomUserInfo>();
    in.bindSingleton<IRoomGiftModel, RoomGiftModel>();
    if (!in.hasBinding<IEmoticonManager>()) {
        in.bindCrossContextSingleton<IEmoticonManager, EmoticonManager>();
    }
    in.bindType<IRoomSoundModel, RoomSoundModel>();
}

void RoomModuleContext::bindStateCommands() {
    auto& c = commandBinder();
    c.bind<RoomInitializeStateCommand>(name(RoomTrigger::room_state_initialize));
    c.bind<RoomStatusStateCommand>(name(RoomTrigger::room_state_status));
    c.bind<RoomWaitingStateCommand>(name(RoomTrigger::room_state_waiting));
    c.bind<RoomStatusSuccessCommand>(name(RoomTrigger::room_state_status_success));
    c.bind<RoomJoinStateCommand>(name(RoomTrigger::room_state_join));
    c.bind<RoomJoiningStateCommand>(name(RoomTrigger::room_state_joining));
    c.bind<RoomJoinedStateCommand>(name(RoomTrigger::room_state_joined));
    c.bind<RoomLeaveStateCommand>(name(RoomTrigger::room_state_leave));
    c.bind<RoomErrorStateCommand>(name(RoomTrigger::room_state_error));
}

void RoomModuleContext::bindHandlers() {
    using Op = protocol::RoomOperationCode;
    using Ev = protocol::RoomEventCode;
    auto& c = commandBinder();
    c.bind<RoomStatusHandler>(key(Op::RoomStatus));
    c.bind<RoomUpdateHandler>(key(Op::RoomUpdate));
    c.bind<RoomUserListHandler>(key(Op::RoomUserList));
    c.bind<RoomJoinRequestHandler>(key(Op::RoomJoinRequest));
    c.bind<RoomJoinHandler>(key(Op::RoomJoin));
    c.bind<RoomLeaveHandler>(key(Op::RoomLeave));
    c.bind<RoomChatHandler>(key(Op::RoomChat));
    c.bind<RoomBuyInRequestHandler>(key(Op::RoomBuyInRequest));
    c.bind<RoomUserUpdateHandler>(key(Ev::RoomUserUpdate));
    c.bind<RoomUserJoinEventHandler>(key(Ev::RoomUserJoin));
    c.bind<RoomUserLeaveEventHandler>(key(Ev::RoomUserLeave));
    c.bind<RoomChatEventHandler>(key(Ev::RoomChat));
    c.bind<RoomUpdateEventHandler>(key(Ev::RoomUpdate));
    bindPoint(RoomPoint::Handlers);
}

void RoomModuleContext::bindRoomCommands() {
    auto& c = commandBinder();
    c.bindOnce<RoomRemoveCommand>(RoomEvent::REMOVE);
    c.bind<RoomRemoveByTypeCommand>(RoomEvent::REMOVE_BY_TYPE);
    c.bind<RoomShowBuyInCommand>(RoomEvent::SHOW_BUYIN);
    c.bind<RoomHideBuyInCommand>(RoomEvent::HIDE_BUYIN);
    c.bind<RoomErrorStateCommand>(RoomEvent::SHOW_ERROR);
    c.bind<RoomDestroyCommand>(QRContextEvent::DESTROY_ALL_ROOM);
    c.bind<RoomPublicChatCommand>(MessageEvent::PUBLIC_MESSAGE);
    c.bind<RoomPlayGiftCommand>(RoomEvent::PLAY_GIFT);
}

void RoomModuleContext::onRemove() {
    log::info("RoomModuleContext was destroyed OnRemove:: " + Id());
    dispatcher().dispatch(RoomEvent::REMOVE, Id());
    ModuleContext::onRemove();
}

}  // namespace quorva::common
