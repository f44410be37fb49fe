#pragma once

#include "common/rooms/RoomModuleContext.h"

namespace quorva::games::tienlen {

// The context of one Tien Len room: the room base's bindings, the six table
// models (fresh for every room), the table's screens, the two room state
// commands of the game, the request and event handlers and the game's
// commands. Every binding is a row of a table.
class TienLenContext : public common::RoomModuleContext {
  public:
    using RoomModuleContext::RoomModuleContext;

  protected:
    void mapBindings() override;

  private:
    void bindModels();
    void bindScreens();
    void bindStateCommands();
    void bindHandlers();
    void bindCommands();
};

}  // namespace quorva::games::tienlen
