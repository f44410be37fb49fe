#pragma once

#include "common/rooms/RoomModuleContext.h"

namespace quorva::videochat {

// The context of one video chat room (its id is the room's RoomID): the
// common room bindings, then the joined and leave replacements, the server
// handlers, the stage machine and models, the stage commands and the start.
class VideoChatContext : public common::RoomModuleContext {
  public:
    using RoomModuleContext::RoomModuleContext;

  protected:
    void mapBindings() override;

  private:
    void bindRoomLifeCycle();
    void bindHandlers();
    void bindSingletons();
    void bindMediations();
    void bindStageCommands();
};

}  // namespace quorva::videochat
