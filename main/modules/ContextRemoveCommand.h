#pragma once

#include <memory>

#include "common/context/ContextViewObject.h"
#include "common/context/IContextModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

namespace quorva::main {

// "context_remove" with a context id: the id leaves the registry. The engine
// object is already on its way out.
class ContextRemoveCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::ContextViewObject> contextView;
    std::shared_ptr<common::IContextModel> contextModel;
};

}  // namespace quorva::main
