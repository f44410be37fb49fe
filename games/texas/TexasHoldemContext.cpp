/*
 * Builds the bindings of one Texas room on top of the room base's, in a fixed order: models,
 * screens, state commands, operation and event handlers, then the start command. Removal is logged
 * and passed on to the base.
 */
#include "games/texas/TexasHoldemContext.h"

#include <functional>

#include "common/room_views/gifts/VipGiftMediator.h"
#include "common/room_views/gifts/VipGiftView.h"
#include "games/texas/commands/TexasHoldemRoomJoinStateCommand.h"
#include "games/texas/commands/TexasHoldemRoomLeaveStateCommand.h"
#include "games/texas/commands/TexasHoldemStartCommand.h"
#include "games/texas/handlers/TexasHandlers.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "games/texas/models/TexasExtensionModel.h"
#include "games/texas/models/TexasHoldemTableModel.h"
#include "games/texas/models/TexasProgressiveModel.h"
#include "platform/log/Log.h"

namespace quorva::games::texas {

void TexasHoldemContext::mapBindings() {
    RoomModuleContext::mapBindings();
    log::info("Binding TexasHoldemContext" +
              std::to_string(std::hash<const void*>{}(static_cast<const void*>(this))));
    // The models must stay ahead of bindScreens: it opens the PhoneScreens point, which is
    // declared to come after them.
    bindModels();
    bindScreens();
    bindStateCommands();
    bindTexasHandlers(commandBinder());
    bindRoomStart<TexasHoldemStartCommand>();
}

void TexasHoldemContext::bindModels() {
    auto& in = injector();
    in.bindSingleton<ITexasExtensionModel, TexasExtensionModel>();
    in.bindSingleton<IManagerPlayerModel, ManagerPlayerModel>();
    in.bindSingleton<ITexasHoldemTableModel, TexasHoldemTableModel>();
    in.bindSingleton<ITexasProgressiveModel, TexasProgressiveModel>();
}

void TexasHoldemContext::bindScreens() {
    bindPoint(TexasPoint::PhoneScreens);
    mediationBinder().bind<common::VipGiftView, common::VipGiftMediator>();
}

void TexasHoldemContext::bindStateCommands() {
    auto& c = commandBinder();
    const auto joined = fsm::enumName(common::RoomTrigger::room_state_joined);
    const auto leave = fsm::enumName(common::RoomTrigger::room_state_leave);
    // Unbinding first leaves the Texas command alone on this name. That command calls the base
    // command's execute itself, so a base command still bound beside it would run the joined steps
    // twice.
    c.unbind(joined);
    c.bind<TexasHoldemRoomJoinStateCommand>(joined);
    // The same holds for leaving: the Texas command ends in the base's leave steps.
    c.unbind(leave);
    c.bind<TexasHoldemRoomLeaveStateCommand>(leave);
}

void TexasHoldemContext::onRemove() {
    log::info("Script was destroyed OnRemove");
    RoomModuleContext::onRemove();
}

}  // namespace quorva::games::texas
