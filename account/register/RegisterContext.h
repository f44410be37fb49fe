#pragma once

#include "common/context/ModuleContext.h"
#include "common/context/ModuleContextView.h"

namespace quorva::account {

// The registration module's context: on top of the module bindings, the
// "SHOW_REGISTER_EVENT" bridge, its machine and view model, the handlers of
// 71, 73 and 72, the commands of the machine's trigger names, its screens'
// mediations and its start.
class RegisterContext : public common::ModuleContext {
  public:
    using ModuleContext::ModuleContext;
    static constexpr const char* SHOW_REGISTER_EVENT = "SHOW_REGISTER_EVENT";

  protected:
    void mapBindings() override;
};

// The owning component "Assets.Quorva.RegisterModule.RegisterContextView".
class RegisterContextView : public common::ModuleContextViewOf<RegisterContext> {
  public:
    static constexpr const char* SCRIPT_NAME = "Assets.Quorva.RegisterModule.RegisterContextView";
};

}  // namespace quorva::account
