#pragma once

#include <functional>
#include <memory>

#include "common/config/IConfigModel.h"
#include "common/context/ContextViewObject.h"
#include "common/context/IContextModel.h"
#include "main/statemachine/IMainStateMachine.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

namespace quorva::main {

// The main context's start (bound once to the framework's start event):
// readies the shared models, registers the main context as "MainModule" and
// fires state_initialize, which runs the start-up road as far as it goes
// without waiting.
class StartCommand : public ioc::Command {
  public:
    // A step of the start that a part not in this folder supplies: readying
    // the sound and animation models (before the registration) and asking the
    // browser bridge for the page's parameters (after the first trigger).
    using Step = std::function<void(ioc::Injector&)>;
    static void SetModelStep(Step step);
    static void SetPageStep(Step step);

    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<IMainStateMachine> SM;
    std::shared_ptr<common::IContextModel> contextModel;
    std::shared_ptr<common::IConfigModel> configModel;  // not read
    std::shared_ptr<common::ContextViewObject> contextView;
};

}  // namespace quorva::main
