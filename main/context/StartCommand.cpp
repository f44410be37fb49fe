#include "main/context/StartCommand.h"

#include "main/context/MainContextView.h"
#include "platform/log/Log.h"

namespace quorva::main {
namespace {

StartCommand::Step& modelStep() {
    static StartCommand::Step step;
    return step;
}

StartCommand::Step& pageStep() {
    static StartCommand::Step step;
    return step;
}

}  // namespace

void StartCommand::SetModelStep(Step step) {
    modelStep() = std::move(step);
}

void StartCommand::SetPageStep(Step step) {
    pageStep() = std::move(step);
}

void StartCommand::inject(ioc::Injector& injector) {
    SM = injector.get<IMainStateMachine>();
    contextModel = injector.get<common::IContextModel>();
    configModel = injector.get<common::IConfigModel>();
    contextView = injector.get<common::ContextViewObject>();
}

void StartCommand::execute() {
    log::info("StartCommand");
    if (const Step step = modelStep()) {
        step(injector());
    }
    engine::GameObject* object = contextView->get();
    if (auto* root = object != nullptr ? object->getComponent<MainContextView>() : nullptr) {
        contextModel->ADD("MainModule", *root);
    } else {
        log::warning(
            "StartCommand:: no MainContextView on the context view, MainModule is not "
            "registered");
    }
    SM->StateFire(MainTrigger::state_initialize);
    if (const Step step = pageStep()) {
        step(injector());
    }
}

}  // namespace quorva::main
