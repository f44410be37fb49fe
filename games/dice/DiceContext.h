#pragma once

#include "common/rooms/RoomModuleContext.h"

namespace quorva::games::dice {

// The steps of a dice room's binding order that other subsystems fill.
struct DicePoint {
    // The mediations of the tournament screens and the desktop and modern
    // layouts, after the dice models.
    static constexpr common::BindingPoint Screens{"dice.screens"};
    // The phone table's mediations, beside them.
    static constexpr common::BindingPoint PhoneScreens{"dice.phone_screens"};
};

// The context of one dice room: the room base's bindings, then the dice
// models (one set per room), the server handlers, the room state commands
// of the dice table and its commands. Its removal leaves the room.
class DiceContext : public common::RoomModuleContext {
  public:
    using RoomModuleContext::RoomModuleContext;

  protected:
    void mapBindings() override;
    void onRemove() override;

  private:
    void bindModels();
    void bindStateCommands();
    void bindHandlers();
    void bindCommands();
};

}  // namespace quorva::games::dice
