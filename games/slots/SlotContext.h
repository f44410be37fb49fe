#pragma once

#include "common/rooms/RoomModuleContext.h"

namespace quorva::games::slots {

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
