/*
 * Runs the start in a fixed order: sound and spine models, registration of the root view, the
 * first state trigger, then the page's query parameters.
 */
#include "main/context/StartCommand.h"

#include "common/models/SoundModel.h"
#include "common/models/SpineModel.h"
#include "main/context/MainContextView.h"
#include "main/signin/IJavaScriptService.h"
#include "platform/log/Log.h"

namespace quorva::main {
void StartCommand::inject(ioc::Injector& injector) {
    SM = injector.get<common::IMainStateMachine>();
    contextModel = injector.get<common::IContextModel>();
    configModel = injector.get<common::IConfigModel>();
    contextView = injector.get<common::ContextViewObject>();
}

void StartCommand::execute() {
    log::info("StartCommand");
    // Sound and spine are looked up with tryGet, so a client without them still starts.
    if (auto sound = injector().tryGet<common::ISoundModel>()) {
        sound->Init();
    }
    if (auto spine = injector().tryGet<common::ISpineModel>()) {
        spine->Init();
    }
    engine::GameObject* object = contextView->get();
    if (auto* root = object != nullptr ? object->getComponent<MainContextView>() : nullptr) {
        // Registered before the trigger below, since the commands it sets off may look up
        // "MainModule". A missing view gives a warning and the start goes on.
        contextModel->ADD("MainModule", *root);
    } else {
        log::warning(
            "StartCommand:: no MainContextView on the context view, MainModule is not "
            "registered");
    }
    SM->StateFire(common::MainTrigger::state_initialize);
    if (auto page = injector().tryGet<IJavaScriptService>()) {
        page->GetQueryParam();
    }
}

}  // namespace quorva::main
