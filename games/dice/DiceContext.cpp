/*
 * Fills one dice room's injector and command table on top of the room base: first the models, then
 * the two screen binding points, the room state commands, the server code handlers and the screen
 * commands. Commands and handlers get their models from this injector, so they work on shared
 * state; the boxes DiceMoveCommand writes to the user model are the ones DiceMoveHandler reads
 * when it sends the move. The base's bindings have to come first, because bindStateCommands takes
 * two triggers off the binder before it binds its own.
 */
#include "games/dice/DiceContext.h"

#include "common/models/BaseClockModel.h"
#include "games/dice/DiceEvent.h"
#include "games/dice/commands/DiceMoveCommand.h"
#include "games/dice/commands/DiceRoomJoinedStateCommand.h"
#include "games/dice/commands/DiceRoomLeaveStateCommand.h"
#include "games/dice/commands/DiceStartCommand.h"
#include "games/dice/commands/DiceStartViewCommand.h"
#include "games/dice/commands/DiceSwitchBetMoveCommand.h"
#include "games/dice/handlers/DiceHandlers.h"
#include "games/dice/models/DiceDealerModel.h"
#include "games/dice/models/DiceHistoryModel.h"
#include "games/dice/models/DiceItemModel.h"
#include "games/dice/models/DiceMessageModel.h"
#include "games/dice/models/DicePlayTourClockModel.h"
#include "games/dice/models/DiceProgressiveModel.h"
#include "games/dice/models/DiceSettingModel.h"
#include "games/dice/models/DiceStartTourClockModel.h"
#include "games/dice/models/DiceStateModel.h"
#include "games/dice/models/DiceTourModel.h"
#include "games/dice/models/DiceTourUserListModel.h"
#include "games/dice/models/DiceUserBetMoveHistory.h"
#include "games/dice/models/DiceUserModel.h"
#include "games/dice/models/DiceWinModel.h"
#include "platform/log/Log.h"

namespace quorva::games::dice {

void DiceContext::mapBindings() {
    RoomModuleContext::mapBindings();
    bindModels();
    bindPoint(DicePoint::Screens);
    bindPoint(DicePoint::PhoneScreens);
    bindStateCommands();
    bindHandlers();
    bindCommands();
    bindRoomStart<DiceStartCommand>();
}

void DiceContext::bindModels() {
    auto& in = injector();
    in.bindSingleton<IDiceStateModel, DiceStateModel>();
    in.bindSingleton<IDiceUserModel, DiceUserModel>();
    in.bindSingleton<IDiceItemModel, DiceItemModel>();
    in.bindSingleton<IDiceDealerModel, DiceDealerModel>();
    in.bindSingleton<IDiceHistoryModel, DiceHistoryModel>();
    in.bindSingleton<IDiceWinModel, DiceWinModel>();
    // One list per room: it holds this room's own bets and moves only.
    in.bindSingleton<IDiceBetMoveHistoryModel, DiceUserBetMoveHistory>();
    in.bindSingleton<IDiceSettingModel, DiceSettingModel>();
    in.bindSingleton<IDiceMessageModel, DiceMessageModel>();
    in.bindSingleton<IDiceProgressiveModel, DiceProgressiveModel>();
    in.bindSingleton<IDiceTourModel, DiceTourModel>();
    in.bindSingleton<IDiceTourUserListModel, DiceTourUserListModel>();
    // Both clocks are bound to the same interface and differ only by name, so a lookup has to give
    // the NAME of the clock it wants.
    in.bindSingleton<common::ICountDownClockModel, DiceStartTourClockModel>(
        DiceStartTourClockModel::NAME);
    in.bindSingleton<common::ICountDownClockModel, DicePlayTourClockModel>(
        DicePlayTourClockModel::NAME);
}

void DiceContext::bindStateCommands() {
    auto& c = commandBinder();
    const auto joined = fsm::enumName(common::RoomTrigger::room_state_joined);
    const auto leave = fsm::enumName(common::RoomTrigger::room_state_leave);
    // Unbinding first makes the dice command a replacement, not an addition.
    // DiceRoomJoinedStateCommand calls the base command's execute itself, so a base command still
    // bound here would run the joined steps twice. The leave trigger below follows the same rule.
    c.unbind(joined);
    c.bind<DiceRoomJoinedStateCommand>(joined);
    c.unbind(leave);
    c.bind<DiceRoomLeaveStateCommand>(leave);
}

void DiceContext::bindHandlers() {
    bindDiceHandlers(commandBinder());
}

void DiceContext::bindCommands() {
    auto& c = commandBinder();
    c.bind<DiceStartViewCommand>(DiceEvent::START_VIEW);
    c.bind<DiceMoveCommand>(DiceEvent::ACTION_MOVE);
    c.bind<DiceSwitchBetMoveCommand>(DiceEvent::ACTION_SWITCH_BET_MOVE_MODE);
}

void DiceContext::onRemove() {
    log::info("DiceContext:: removing dice room " + Id());
    RoomModuleContext::onRemove();
}

}  // namespace quorva::games::dice
