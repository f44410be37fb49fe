/*
 * Carries out the stage's triggers and the room's own life cycle steps. Stage commands log the
 * machine's state and then do at most one thing: fire another trigger, dispatch an operation code
 * for a handler to send, or start or stop the room clock. They talk to the server only through
 * those handlers. Around them, the joined command puts up the waiting screen and asks for the
 * player's user, and the start view command takes that screen down and opens the active view.
 */
#include "common/context/EventNames.h"
#include "common/models/BaseClockModel.h"
#include "common/views/ViewModel.h"
#include "platform/log/Log.h"
#include "protocol/videochat/VideoChatCodes.h"
#include "videochat/commands/VideoChatRoomCommands.h"
#include "videochat/commands/VideoChatStateCommands.h"

namespace quorva::videochat {

using Op = protocol::VideoChatOperationCode;
using protocol::videochat::VideoChatGiftItem;
using protocol::videochat::WebcamItem;

namespace {

// States() can give null, in which case the log says "none".
std::string stateOf(IVideoChatStateMachine& sm) {
    const auto* machine = sm.States();
    return machine ? fsm::describe(machine->state()) : std::string("none");
}

}  // namespace

// The base inject is not virtual and is hidden by this one, so it must be called here; without it
// SM stays null and the log line in execute would fail. The clock is looked up by name as well as
// by type.
void VideoChatClockCommand::inject(ioc::Injector& injector) {
    VideoChatCommand::inject(injector);
    countDownClockModel =
        injector.get<common::ICountDownClockModel>(std::string(common::GameClockModel::NAME));
}

void VideoChatInitializeStateCommand::execute() {
    log::info("VideoChatInitializeStateCommand:: " + stateOf(*SM));
    // Fired after the log line, so the log shows the state before the move to waiting.
    SM->StateFire(VideoChatTrigger::state_waiting);
}

void VideoChatWaitingStateCommand::execute() {
    log::info("VideoChatWaitingStateCommand:: " + stateOf(*SM));
}

void VideoChatWebcamStartStateCommand::execute() {
    log::info("VideoChatWebcamStartStateCommand:: " + stateOf(*SM));
    // The item is null when the event carries no WebcamItem. The code is then dispatched with
    // empty data, and the handler still sends a request, with an empty webcam value.
    const auto* item = event().dataAs<WebcamItem>();
    dispatcher().dispatch(ioc::keyOf(Op::StartWebcam), item ? std::any(*item) : std::any());
}

void VideoChatWebcamSuccessStateCommand::execute() {
    log::info("VideoChatWebcamSuccessStateCommand:: " + stateOf(*SM));
    countDownClockModel->Start();
}

void VideoChatWebcamStopStateCommand::execute() {
    log::info("VideoChatWebcamStopStateCommand:: " + stateOf(*SM));
    dispatcher().dispatch(ioc::keyOf(Op::StopWebcam));
}

void VideoChatWebcamStopSuccessStateCommand::execute() {
    log::info("VideoChatWebcamStopSuccessStateCommand:: " + stateOf(*SM));
    countDownClockModel->Stop();
}

void VideoChatWebcamWaitingStateCommand::execute() {
    log::info("VideoChatWebcamWaitingStateCommand:: " + stateOf(*SM));
    countDownClockModel->Start();
}

void VideoChatErrorStateCommand::execute() {
    log::info("VideoChatErrorStateCommand:: " + stateOf(*SM));
}

void VideoChatRaiseDropHandCommand::execute() {
    log::info("VideoChatRaiseDropHandCommand:: " + stateOf(*SM));
    dispatcher().dispatch(ioc::keyOf(Op::RaiseDropHand));
}

void VideoChatUpdateMCUserCommand::execute() {
    log::info("VideoChatUpdateMCUserCommand:: " + stateOf(*SM));
    // The text is copied into a string that the dispatched event owns. Data that is not text
    // becomes an empty value, which the handler puts through its name check.
    const auto name = event().text();
    dispatcher().dispatch(ioc::keyOf(Op::UpdateMcUser),
                          name ? std::any(std::string(*name)) : std::any());
}

void VideoChatUpdateWebcamCommand::execute() {
    log::info("VideoChatUpdateWebcamCommand:: " + stateOf(*SM));
    const auto* item = event().dataAs<WebcamItem>();
    dispatcher().dispatch(ioc::keyOf(Op::UpdateWebcam), item ? std::any(*item) : std::any());
}

void VideoChatGiftToSingerCommand::execute() {
    log::info("VideoChatGiftToSingerCommand:: " + stateOf(*SM));
    const auto* item = event().dataAs<VideoChatGiftItem>();
    dispatcher().dispatch(ioc::keyOf(Op::GiftToSinger), item ? std::any(*item) : std::any());
}

void VideoChatStartViewCommand::execute() {
    log::info("VideoChatStartViewCommand:: the room's screens");
    // Takes down the screen the joined command added, so both must use the same prefab name. It
    // goes even when no active view is found below.
    dispatcher().dispatch(common::PrefabEvent::REMOVE,
                          std::string(common::GameViewModel::WaitingPrefab));
    if (const auto view = gameViewModel->ActiveViewItem()) {
        dispatcher().dispatch(common::GameEvent::CHANGE_VIEW, *view);
    } else {
        log::warning("VideoChatStartViewCommand:: no active view");
    }
}

void VideoChatStartCommand::execute() {
    log::info("VideoChatStartCommand:: the video chat room starts");
}

void VideoChatRoomJoinedStateCommand::execute() {
    common::RoomJoinedStateCommand::execute();
    log::info("VideoChatRoomJoinedStateCommand:: asks for the own user");
    // Shown before the request is dispatched, so it is already up when the reply comes.
    dispatcher().dispatch(common::PrefabEvent::ADD,
                          std::string(common::GameViewModel::WaitingPrefab));
    dispatcher().dispatch(ioc::keyOf(Op::UserStatus));
}

void VideoChatRoomLeaveStateCommand::execute() {
    common::RoomLeaveStateCommand::execute();
}

}  // namespace quorva::videochat
