#pragma once

#include "common/context/ModuleContext.h"
#include "common/context/ModuleContextView.h"

namespace quorva::account {

// The users module's context: on top of the module bindings, the
// "show_user_info" bridge, its models and machine, its screens' mediations,
// the machine's state commands, 34 and the pop-up's opening, and its start.
// It starts on "context_start" like every module.
class UsersContext : public common::ModuleContext {
  public:
    using ModuleContext::ModuleContext;

  protected:
    void mapBindings() override;
};

// The owning component "Assets.Quorva.UsersModule.UsersContextView".
class UsersContextView : public common::ModuleContextViewOf<UsersContext> {
  public:
    static constexpr const char* SCRIPT_NAME = "Assets.Quorva.UsersModule.UsersContextView";
};

}  // namespace quorva::account
