/*
 * Sets up the bindings of one slot room. The common room bindings come first, so that the slot
 * room can then replace two of them; the models follow, then the phone screens' binding point, the
 * commands, the server handlers and the start command. Removal logs the room's id before the
 * common removal runs.
 */
#include "games/slots/SlotContext.h"

#include "common/context/EventNames.h"
#include "common/rooms/RoomStates.h"
#include "games/slots/SlotContextView.h"
#include "games/slots/SlotHandlerTable.h"
#include "games/slots/commands/SlotChangeViewCommand.h"
#include "games/slots/commands/SlotRoomJoinedStateCommand.h"
#include "games/slots/commands/SlotStartCommand.h"
#include "games/slots/handlers/SlotStatusRoad.h"
#include "games/slots/models/SlotBonusCardModel.h"
#include "games/slots/models/SlotBonusModel.h"
#include "games/slots/models/SlotDoubleDownModel.h"
#include "games/slots/models/SlotHistoryModel.h"
#include "games/slots/models/SlotLineModel.h"
#include "games/slots/models/SlotMachineListModel.h"
#include "games/slots/models/SlotModel.h"
#include "games/slots/models/SlotProgressiveModel.h"
#include "games/slots/models/SlotReelModel.h"
#include "games/slots/models/SlotStateModel.h"
#include "games/slots/models/SlotUserModel.h"
#include "games/slots/models/SlotVisibleReelModel.h"
#include "platform/log/Log.h"

namespace quorva::games::slots {

void SlotContext::mapBindings() {
    RoomModuleContext::mapBindings();
    bindModels();
    // Other parts add their bindings at this point, so it comes after bindModels, when the slot
    // models they may ask for are already bound.
    bindPoint(SlotPoint::PhoneScreens);
    const auto joined = fsm::enumName(common::RoomTrigger::room_state_joined);
    // Whatever the common bindings put under this event is taken off first, leaving the slot
    // command to answer it. That command still does the common joined work, by calling its base
    // class.
    commandBinder().unbind(joined);
    commandBinder().bind<SlotRoomJoinedStateCommand>(joined);
    // The same exchange as for the joined event: SlotChangeViewCommand ends by running the common
    // view change itself.
    commandBinder().unbind(common::GameEvent::CHANGE_VIEW);
    commandBinder().bind<SlotChangeViewCommand>(common::GameEvent::CHANGE_VIEW);
    // The row's own function knows the handler class, so this loop needs just the code, and a new
    // handler needs just a new table row.
    for (const SlotHandlerRow& row : SlotHandlerTable()) {
        row.bind(commandBinder(), row.code);
    }
    bindRoomStart<SlotStartCommand>();
}

void SlotContext::bindModels() {
    auto& in = injector();
    in.bindSingleton<ISlotStateModel, SlotStateModel>();
    in.bindSingleton<ISlotModel, SlotModel>();
    in.bindSingleton<ISlotUserModel, SlotUserModel>();
    in.bindSingleton<ISlotVisibleReelModel, SlotVisibleReelModel>();
    in.bindSingleton<ISlotBonusCardModel, SlotBonusCardModel>();
    in.bindSingleton<ISlotProgressiveModel, SlotProgressiveModel>();
    in.bindSingleton<ISlotLineModel, SlotLineModel>();
    in.bindSingleton<ISlotDoubleDownModel, SlotDoubleDownModel>();
    in.bindSingleton<ISlotBonusModel, SlotBonusModel>();
    in.bindSingleton<ISlotReelModel, SlotReelModel>();
    in.bindSingleton<ISlotMachineListModel, SlotMachineListModel>();
    in.bindSingleton<ISlotHistoryModel, SlotHistoryModel>();
    // Bound as its own class, without an interface, unlike the models above.
    in.bindSingleton<SlotStatusRoad>();
}

void SlotContext::onRemove() {
    log::info("SlotContext:: removed " + Id());
    RoomModuleContext::onRemove();
}

}  // namespace quorva::games::slots
