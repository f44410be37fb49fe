#pragma once

#include <memory>

#include "common/context/IContextModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

namespace quorva::common {

// "context_dispatch_to": dispatches a ModuleEventItem's event in the context
// it names.
class DispathToContextCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { contextModel = injector.get<IContextModel>(); }
    void execute() override;

    std::shared_ptr<IContextModel> contextModel;
};

}  // namespace quorva::common
