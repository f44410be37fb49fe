#pragma once

#include <functional>

#include "common/context/EventNames.h"
#include "common/context/ModuleContext.h"
#include "common/lifecycle/ModuleStartCommand.h"
#include "common/rooms/RoomStateCommands.h"

namespace quorva::common {

// The base context of every game room; its id is the room's RoomID. On top
// of the module bindings it binds the room models, the room state machine,
// the common room screens, state commands, server handlers and commands.
// Its removal dispatches "room_remove", which leaves the room on the server.
class RoomModuleContext : public ModuleContext {
  public:
    using ScreenBinding = std::function<void(RoomModuleContext&)>;

    using ModuleContext::ModuleContext;

    // Sets (or, with an empty function, clears) the binding of the common
    // room screens with their mediators, which the room screens supply.
    static void SetScreenBinding(ScreenBinding binding);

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
