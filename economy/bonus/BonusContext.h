#pragma once

#include "common/context/ModuleContext.h"
#include "common/context/ModuleContextView.h"

namespace quorva::economy {

// The bonus module's context: on top of the module bindings, its machine,
// view model, prize and countdown models, the handlers 48 and 49, the
// wheel's, button's and controller's mediations, the state commands and its start.
class BonusContext : public common::ModuleContext {
  public:
    using ModuleContext::ModuleContext;

  protected:
    void mapBindings() override;

  private:
    void bindInjections();
    void bindCommands();
};

// The owning component "Assets.Quorva.BonusModule.BonusContextView".
class BonusContextView : public common::ModuleContextViewOf<BonusContext> {
  public:
    static constexpr const char* SCRIPT_NAME = "Assets.Quorva.BonusModule.BonusContextView";
};

}  // namespace quorva::economy
