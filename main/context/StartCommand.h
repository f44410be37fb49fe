#pragma once

#include <memory>

#include "common/config/IConfigModel.h"
#include "common/context/ContextViewObject.h"
#include "common/context/IContextModel.h"
#include "common/crosscontext/IMainStateMachine.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

namespace quorva::main {

// The main context's start (bound once to the framework's start event):
// readies the shared models, registers the main context as "MainModule" and
// fires state_initialize, which runs the start-up road as far as it goes
// without waiting.
class StartCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::IMainStateMachine> SM;
    std::shared_ptr<common::IContextModel> contextModel;
    std::shared_ptr<common::IConfigModel> configModel;  // not read
    std::shared_ptr<common::ContextViewObject> contextView;
};

}  // namespace quorva::main
