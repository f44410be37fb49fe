/*
 * Starts the main context through the base view's onCreate, which comes before the flags are set,
 * and supplies that context through CreateContext.
 */
#include "main/context/MainContextView.h"

#include "main/context/ApplicationFlags.h"
#include "platform/log/Log.h"

namespace quorva::main {

void MainContextView::onCreate() {
    log::info("MainContextView:: creating the main context");
    common::ModuleContextView::onCreate();
    // The lookup serves the log line alone; the id stays empty when no view or no context is
    // found.
    auto* found = gameObject().getComponentInChildren<common::IModuleContextView>(true);
    const std::string id = found != nullptr && found->Context() != nullptr ? found->Id() : "";
    log::info("Assets.Quorva.MainModule.Controllers::StartCommand::code::found found1" + id);
    auto& flags = ApplicationFlags::current();
    flags.multiTouchEnabled = false;
    flags.screenNeverSleeps = true;
}

std::unique_ptr<common::ModuleContext> MainContextView::CreateContext(
    std::shared_ptr<ioc::ContextTree> tree) {
    // The platform binding is copied, so the view keeps its own.
    return std::make_unique<MainContext>(std::move(tree), platform_);
}

}  // namespace quorva::main
