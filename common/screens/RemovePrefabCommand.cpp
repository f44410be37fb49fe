/*
 * Takes a screen name from the event, then destroys that screen and drops its entry in the model.
 * The work runs as a routine on the context's owner when that is an active component, otherwise
 * directly.
 */
#include "common/screens/RemovePrefabCommand.h"

#include "common/context/IModuleContextView.h"
#include "common/screens/ScreenData.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"

namespace quorva::common {
namespace {

void removeNow(IPrefabModel& model, const std::string& name) {
    engine::GameObject* screen = model.Prefab(name);
    if (screen == nullptr || screen->scene() == nullptr) {
        log::info("RemovePrefabCommand:: no prefab named " + name);
        return;
    }
    screen->scene()->destroy(*screen);
    log::info("RemovePrefabCommand::Completed :: " + name);
    // Erases the entry alone; the object is ended by the destroy call before it.
    model.REMOVE(name);
}

// Holds the model and the name by value, so both last until the routine ends.
engine::Routine removeThenWait(std::shared_ptr<IPrefabModel> model, std::string name) {
    removeNow(*model, name);
    co_await engine::waitNextFrame();
}

}  // namespace

void RemovePrefabCommand::execute() {
    log::info("RemovePrefabCommand:: Context Name:: " + contextView->name());
    std::string name;
    // An item goes before text. Other data is an error, while an event without data leaves the
    // name empty and ends at the check below.
    if (const auto* item = prefabItemOf(event())) {
        name = textOf(item->Name);
    } else if (auto text = event().text()) {
        name = std::string(*text);
    } else if (event().hasData()) {
        log::error("RemovePrefabCommand:: needs a PrefabItem or a screen name");
        return;
    }
    log::info("RemovePrefabCommand:: " + name);
    if (name.empty()) {
        log::info("RemovePrefabCommand:: no prefab named " + name);
        log::info("RemovePrefabCommand::4 somethingwrong");
        return;
    }
    // The cast gives null for a missing owner as well as for one that is not a component.
    auto* host = dynamic_cast<engine::Component*>(contextView->owner.get());
    if (host == nullptr || !host->isActiveAndEnabled()) {
        removeNow(*prefabModel, name);
        return;
    }
    host->startRoutine(removeThenWait(prefabModel, std::move(name)));
}

}  // namespace quorva::common
