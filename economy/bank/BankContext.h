#pragma once

#include "common/context/ModuleContext.h"
#include "common/context/ModuleContextView.h"

namespace quorva::economy {

// The bank module's context: on top of the module bindings, the "BANK_GIVE"
// bridge, the shared bank model rebound to the one instance of the run, its
// view model, machine and give model, the give dialog's and the bank
// screen's mediations, the state commands, the give forwarding, the
// handlers 36, 37 and 209, and its start.
class BankContext : public common::ModuleContext {
  public:
    using ModuleContext::ModuleContext;

  protected:
    void mapBindings() override;

  private:
    void bindInjections();
    void bindCommands();
};

// The owning component "Assets.Quorva.BankModule.BankContextView".
class BankContextView : public common::ModuleContextViewOf<BankContext> {
  public:
    static constexpr const char* SCRIPT_NAME = "Assets.Quorva.BankModule.BankContextView";
};

}  // namespace quorva::economy
