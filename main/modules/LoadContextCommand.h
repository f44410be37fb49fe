#pragma once

#include <memory>

#include "common/context/ContextViewObject.h"
#include "common/context/DataItems.h"
#include "common/context/IContextModel.h"
#include "common/context/IModuleModel.h"
#include "main/modules/ModuleComponentTable.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

namespace quorva::main {

// "context_add" with a LoadModuleItem: for every module list entry of the
// item's ModuleCode, makes the context ContextId from the entry's component,
// registers it, places it under its layer and starts it. An id already
// registered, or a ScriptName the component table does not make, creates
// nothing and is logged.
class LoadContextCommand : public ioc::Command {
  public:
    static constexpr std::string_view DEFAULT_LAYER = "AllPanel";

    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::ContextViewObject> ContextView;
    std::shared_ptr<common::IModuleModel> moduleModel;
    std::shared_ptr<common::IContextModel> contextModel;
    std::shared_ptr<ModuleComponentTable> components;

  private:
    void loadContext(protocol::ModuleItem& entry, const common::LoadModuleItem& item);
};

}  // namespace quorva::main
