#pragma once

#include "common/context/EventNames.h"
#include "common/context/ModuleContext.h"
#include "common/lifecycle/ModuleStartCommand.h"
#include "common/rooms/RoomStateCommands.h"

namespace quorva::common {

// The steps of a room context's binding order that the subsystems fill
// through the client setup.
struct RoomPoint {
    // The common room screens with their mediators, after the room models.
    static constexpr BindingPoint Screens{"room.screens"};
    // Server handlers that other subsystems supply, after the room's own.
    static constexpr BindingPoint Handlers{"room.handlers"};
};

// The base context of every game room; its id is the room's RoomID. On top
// of the module bindings it binds the room models, the room state machine,
// the common room screens, state commands, server handlers and commands.
// Its removal dispatches "room_remove", which leaves the room on the server.
class RoomModuleContext : public ModuleContext {
  public:
    using ModuleContext::ModuleContext;

  protected:
    void mapBindings() override;
    void onRemove() override;

    // A game's own start: "context_start" once to the module start, and
    // "module_state_load_asset_success" once to the room's sequence followed
    // by the game's start commands.
    template <class... GameStart>
    void bindRoomStart() {
        commandBinder().bindOnce<ModuleStartCommand>(QRContextEvent::START);
        commandBinder()
            .bindOnce<RoomModuleLoadAssetSuccessStateCommand, RoomStartCommand, GameStart...>(
                "module_state_load_asset_success");
    }

  private:
    void bindModels();
    void bindStateCommands();
    void bindHandlers();
    void bindRoomCommands();
};

}  // namespace quorva::common
