#pragma once

#include <memory>
#include <string>

#include "common/config/IConfigModel.h"
#include "common/context/ContextViewObject.h"
#include "common/context/ModuleContext.h"
#include "common/lifecycle/IModuleStateMachine.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

namespace quorva::common {

// Base of the life-cycle commands: the context as a ModuleContext and its
// configuration item.
class ModuleCommand : public ioc::Command {
  protected:
    ModuleContext& moduleContext() const { return dynamic_cast<ModuleContext&>(context()); }
    // The configuration item for the context's Code; none when there is none.
    ModuleConfigItemPtr configItem(const IConfigModel& config) const {
        return config.ModuleConfigItem(moduleContext().Code());
    }
    static std::string describe(const ModuleConfigItem& item);
    static std::string stateOf(IModuleStateMachine& machine);
};

}  // namespace quorva::common
