#pragma once

#include "common/rooms/RoomModuleContext.h"

namespace quorva::games::slots {

// The steps of a slot room's binding order that other parts fill.
struct SlotPoint {
    // The phone screen's mediations, after the slot models.
    static constexpr common::BindingPoint PhoneScreens{"slots.phone_screens"};
};

// The context of one slot room: the common room bindings, then the twelve
// slot models, the slot joined command, the server handlers and the start.
class SlotContext : public common::RoomModuleContext {
  public:
    using RoomModuleContext::RoomModuleContext;

  protected:
    void mapBindings() override;
    // Logs, then leaves the room through the common removal.
    void onRemove() override;

  private:
    void bindModels();
};

}  // namespace quorva::games::slots
