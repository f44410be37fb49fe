#pragma once

#include "common/context/ModuleContext.h"
#include "common/context/ModuleContextView.h"

namespace quorva::economy {

// The shop module's context: on top of the module bindings, the
// "SHOW_GIFT_SHOP" bridge, the shared catalogue kept as the run's one
// instance, the machine, the gift-shop model, the purchase service of the
// running platform (the phone store's on Android and iOS, the web payment's
// elsewhere), the view model, the handlers 50, 51, 52 and 211, the screens'
// mediations, the state commands and its start.
class ShopContext : public common::ModuleContext {
  public:
    using ModuleContext::ModuleContext;

  protected:
    void mapBindings() override;

  private:
    void bindInjections();
    void bindCommands();
};

// The owning component "Assets.Quorva.ShopModule.ShopContextView".
class ShopContextView : public common::ModuleContextViewOf<ShopContext> {
  public:
    static constexpr const char* SCRIPT_NAME = "Assets.Quorva.ShopModule.ShopContextView";
};

}  // namespace quorva::economy
