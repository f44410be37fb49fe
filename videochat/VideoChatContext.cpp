/*
 * Wires up one video chat room by filling its binders with commands, shared models and mediators.
 * Two tables pair event keys with command classes, and the context walks them after the common
 * room bindings are in place. The tables form a chain: a stage trigger runs a command, the command
 * dispatches an operation code, and the handler bound to that code builds the request and later
 * takes the reply. Both ends of a chain need their row, or the step between them reaches nobody.
 */
#include "videochat/VideoChatContext.h"

#include "common/rooms/RoomStates.h"
#include "protocol/shared/ServerCodes.h"
#include "videochat/VideoChatEvent.h"
#include "videochat/commands/VideoChatRoomCommands.h"
#include "videochat/commands/VideoChatStateCommands.h"
#include "videochat/handlers/StageHandlers.h"
#include "videochat/handlers/VideoChatBuyInHandler.h"
#include "videochat/handlers/VideoChatEntryHandlers.h"
#include "videochat/handlers/events/StageEventHandlers.h"
#include "videochat/models/MCUserModel.h"
#include "videochat/models/VideoChatModel.h"
#include "videochat/models/VideoChatUserModel.h"
#include "videochat/statemachine/VideoChatStateMachine.h"
#include "videochat/views/effects/VideoChatEffectMediator.h"
#include "videochat/views/gifts/VideoChatGiftMediator.h"
#include "videochat/views/lists/McScrollListMediator.h"
#include "videochat/views/lists/VideoChatUserScrollListMediator.h"
#include "videochat/views/lists/VideoChatViewControllerMediator.h"
#include "videochat/views/room/VideoChatMediator.h"
#include "videochat/views/room/VideoChatSettingMediator.h"
#include "videochat/views/webcam/WebcamMediator.h"

namespace quorva::videochat {
namespace {

using Op = protocol::VideoChatOperationCode;
using Ev = protocol::VideoChatEventCode;
using T = VideoChatTrigger;

// Gives each command class a plain function with one common signature, so that a table row can
// hold the class as a function pointer and bind it in a loop.
template <class C>
void bindTo(ioc::CommandBinder& binder, ioc::EventKeyView key) {
    binder.bind<C>(key);
}

// One binding still to be made: the event key, and the bindTo instance that knows which class
// belongs to it.
struct CommandRow {
    ioc::EventKeyView key;
    void (*bind)(ioc::CommandBinder&, ioc::EventKeyView);
};

// Operations, then events, in binding order; then the room buy-in.
const CommandRow kHandlers[] = {
    {ioc::keyOf(Op::UserStatus), &bindTo<VideoChatUserHandler>},
    {ioc::keyOf(Op::Status), &bindTo<VideoChatStatusHandler>},
    {ioc::keyOf(Op::StartWebcam), &bindTo<StartWebcamHandler>},
    {ioc::keyOf(Op::StopWebcam), &bindTo<StopWebcamHandler>},
    {ioc::keyOf(Op::RaiseDropHand), &bindTo<RaiseDropHandHandler>},
    {ioc::keyOf(Op::SettingTimer), &bindTo<SettingTimerHandler>},
    {ioc::keyOf(Op::UpdateMcUser), &bindTo<UpdateMCUserHandler>},
    {ioc::keyOf(Op::UpdateWebcam), &bindTo<UpdateWebcamHandler>},
    {ioc::keyOf(Op::ForceLeaveRoom), &bindTo<ForceLeaveRoomHandler>},
    {ioc::keyOf(Op::GiftToSinger), &bindTo<GiftToSingerHandler>},
    {ioc::keyOf(Ev::UpdateTimer), &bindTo<UpdateTimerEventHandler>},
    {ioc::keyOf(Ev::UpdateMc), &bindTo<UpdateMcEventHandler>},
    {ioc::keyOf(Ev::UpdateWebcam), &bindTo<UpdateWebcamEventHandler>},
    {ioc::keyOf(Ev::RaiseDropHand), &bindTo<RaiseDropHandEventHandler>},
    {ioc::keyOf(Ev::WebcamStart), &bindTo<WebcamStartEventHandler>},
    {ioc::keyOf(Ev::WebcamStop), &bindTo<WebcamStopEventHandler>},
    {ioc::keyOf(Ev::WebcamWaiting), &bindTo<WebcamWaitingEventHandler>},
    {ioc::keyOf(Ev::Waiting), &bindTo<WaitingEventHandler>},
    {ioc::keyOf(Ev::Gift), &bindTo<GiftEventHandler>},
    {ioc::keyOf(protocol::RoomOperationCode::RoomBuyIn), &bindTo<VideoChatBuyInHandler>},
};

// Trigger names to the stage's state and action commands.
const CommandRow kStageCommands[] = {
    {ioc::keyOf(T::state_initialize), &bindTo<VideoChatInitializeStateCommand>},
    {ioc::keyOf(T::state_waiting), &bindTo<VideoChatWaitingStateCommand>},
    {ioc::keyOf(T::state_webcam_start), &bindTo<VideoChatWebcamStartStateCommand>},
    {ioc::keyOf(T::state_webcam_success), &bindTo<VideoChatWebcamSuccessStateCommand>},
    {ioc::keyOf(T::state_webcam_stop), &bindTo<VideoChatWebcamStopStateCommand>},
    {ioc::keyOf(T::state_webcam_stop_success), &bindTo<VideoChatWebcamStopSuccessStateCommand>},
    {ioc::keyOf(T::state_webcam_waiting), &bindTo<VideoChatWebcamWaitingStateCommand>},
    {ioc::keyOf(T::state_error), &bindTo<VideoChatErrorStateCommand>},
    {ioc::keyOf(T::action_raise_drop_hand), &bindTo<VideoChatRaiseDropHandCommand>},
    {ioc::keyOf(T::action_update_mc_user), &bindTo<VideoChatUpdateMCUserCommand>},
    {ioc::keyOf(T::action_update_webcam), &bindTo<VideoChatUpdateWebcamCommand>},
    {ioc::keyOf(T::action_gift_to_singer), &bindTo<VideoChatGiftToSingerCommand>},
};

}  // namespace

// The base call has to come first, because bindRoomLifeCycle takes away bindings made there. In
// the other order the common commands would be bound after the room's own.
void VideoChatContext::mapBindings() {
    RoomModuleContext::mapBindings();
    bindRoomLifeCycle();
    bindHandlers();
    bindSingletons();
    bindMediations();
    bindStageCommands();
    // Bound on its own because the key is neither a server code nor a stage trigger, so it fits
    // neither table.
    commandBinder().bind<VideoChatStartViewCommand>(VideoChatEvent::START_VIEW.key());
    // The start command only logs; the request for the player's own user goes out from the joined
    // command.
    bindRoomStart<VideoChatStartCommand>();
}

// Puts the room's own commands in place of the common ones. Both derive from the common command
// and call its execute, so the common work still runs. The unbind keeps the common command from
// staying on the same key next to its replacement.
void VideoChatContext::bindRoomLifeCycle() {
    auto& c = commandBinder();
    const auto joined = fsm::enumName(common::RoomTrigger::room_state_joined);
    const auto leave = fsm::enumName(common::RoomTrigger::room_state_leave);
    c.unbind(joined);
    c.bind<VideoChatRoomJoinedStateCommand>(joined);
    // The leave command adds nothing to the common one, so this swap leaves the behaviour as it
    // was.
    c.unbind(leave);
    c.bind<VideoChatRoomLeaveStateCommand>(leave);
}

// An operation key serves both directions: the stage handlers look at the event to tell a request
// to send from a reply that came in. Op::StartWebcam therefore needs one row, not two.
void VideoChatContext::bindHandlers() {
    for (const CommandRow& row : kHandlers) {
        row.bind(commandBinder(), row.key);
    }
}

// One instance of each serves the whole room, so a credit that a handler writes to the user model
// is what other users of that model read.
void VideoChatContext::bindSingletons() {
    auto& in = injector();
    in.bindSingleton<IVideoChatStateMachine, VideoChatStateMachine>();
    in.bindSingleton<IVideoChatUserModel, VideoChatUserModel>();
    in.bindSingleton<IVideoChatModel, VideoChatModel>();
    in.bindSingleton<IMCUserModel, MCUserModel>();
    // Asked for by its own type, while the four above are asked for by their interface.
    in.bindSingleton<VideoChatStatusRoad>();
}

// Pairs each view class with the mediator that connects it to this context; a new room view that
// needs one gets its row here.
void VideoChatContext::bindMediations() {
    mediationBinder().bind<WebcamView, WebcamMediator>();
    mediationBinder().bind<VideoChatView, VideoChatMediator>();
    mediationBinder().bind<VideoChatSettingView, VideoChatSettingMediator>();
    mediationBinder().bind<McScrollListView, McScrollListMediator>();
    mediationBinder().bind<VideoChatUsersScrollListView, VideoChatUserScrollListMediator>();
    mediationBinder().bind<VideoChatViewControllerView, VideoChatViewControllerMediator>();
    mediationBinder().bind<VideoChatEffectView, VideoChatEffectMediator>();
    mediationBinder().bind<LikeEffectView, LikeEffectMediator>();
    mediationBinder().bind<VideoChatGiftView, VideoChatGiftMediator>();
}

// For a gift, action_gift_to_singer runs VideoChatGiftToSingerCommand, which dispatches
// Op::GiftToSinger, and bindHandlers has tied that code to GiftToSingerHandler.
void VideoChatContext::bindStageCommands() {
    for (const CommandRow& row : kStageCommands) {
        row.bind(commandBinder(), row.key);
    }
}

}  // namespace quorva::videochat
