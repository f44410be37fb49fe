#pragma once

#include <memory>

#include "common/context/IContextModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

namespace quorva::common {

// "context_dispatch_to_all": dispatches a ModuleEventItem's event in every
// registered context, the sender's and the main one included.
class DispatchToAllContextCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { contextModel = injector.get<IContextModel>(); }
    void execute() override;

    std::shared_ptr<IContextModel> contextModel;
};

}  // namespace quorva::common
