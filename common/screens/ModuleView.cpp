/*
 * Only logs: addModule hands its line to the main-thread queue as a routine, while the mediator's
 * methods write theirs directly, under the tag "WindowMediator".
 */
#include "common/screens/ModuleView.h"

#include <string>

#include "common/runtime/MainThreadDispatcher.h"
#include "platform/engine/Ref.h"
#include "platform/log/Log.h"

namespace quorva::common {
namespace {

// The name is taken by value, so the routine keeps its own copy after addModule returns.
engine::Routine logAdd(std::string name) {
    log::info("ModuleView:addModule " + name);
    co_return;
}

}  // namespace

void ModuleView::addModule() {
    MainThreadDispatcher::Enqueue(logAdd(gameObject().name()));
}

void ModuleMediator::onRegister() {
    log::info("WindowMediator OnRegister");
}

void ModuleMediator::onRemove() {
    log::info("WindowMediator OnRemove");
}

void ModuleMediator::AddWindow() {
    log::info("WindowMediator AddWindow");
}

void ModuleMediator::RemoveWindow() {
    log::info("WindowMediator RemoveWindow");
}

}  // namespace quorva::common
