#pragma once

#include "common/rooms/RoomModuleContext.h"

namespace quorva::games::texas {

// The steps of a Texas room's binding order that other subsystems fill.
struct TexasPoint {
    // The phone table's mediations, after the Texas models.
    static constexpr common::BindingPoint PhoneScreens{"texas.phone_screens"};
};

// The context of one Texas hold'em room: the room base's bindings, then the
// four Texas models (one set per room), the table's mediations, the joined
// and leave commands of this game, the handlers of its operations and
// events, and its start. Its removal leaves the room.
class TexasHoldemContext : public common::RoomModuleContext {
  public:
    using RoomModuleContext::RoomModuleContext;

  protected:
    void mapBindings() override;
    void onRemove() override;

  private:
    void bindModels();
    void bindScreens();
    void bindStateCommands();
};

}  // namespace quorva::games::texas
