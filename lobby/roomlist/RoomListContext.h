#pragma once

#include "common/context/ModuleContext.h"
#include "common/context/ModuleContextView.h"

namespace quorva::lobby {

// The room-list module's context: on top of the module bindings, the room
// start and stop bridge, its models and machine, its screens, state
// commands, server handlers (47, 60, 66, 77) and its start.
class RoomListContext : public common::ModuleContext {
  public:
    using ModuleContext::ModuleContext;

  protected:
    void mapBindings() override;

  private:
    void bindMediations();
};

// The owning component "Assets.Quorva.RoomListModule.RoomListContextView".
class RoomListContextView : public common::ModuleContextViewOf<RoomListContext> {
  public:
    static constexpr const char* SCRIPT_NAME = "Assets.Quorva.RoomListModule.RoomListContextView";
};

}  // namespace quorva::lobby
