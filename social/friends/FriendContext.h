#pragma once

#include "common/context/ModuleContext.h"

namespace quorva::social {

// The friends module's context ("FriendModule"): on top of the module
// bindings, the "FORWARD_FRIEND_INFO" bridge, its models and machine (the
// friend list shared with every context), its server handlers, the commands
// of its trigger names and its start.
class FriendContext : public common::ModuleContext {
  public:
    using ModuleContext::ModuleContext;

  protected:
    void mapBindings() override;
};

}  // namespace quorva::social
