/*
 * Loads the start modules through the state machine, spread over frames. execute hands
 * loadDefaults to the main context's component as a named routine; visit filters each entry and
 * turns a match into a load request, and listGone checks the list's revision after each wait. With
 * no start module in the list the routine never waits and fires state_ready at once.
 */
#include "main/modules/LoadDefaultContextCommand.h"

#include "common/context/IModuleContextView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/log/Log.h"

namespace quorva::main {
namespace {

const std::string& textOf(const json::Text& text) {
    static const std::string empty;
    return text ? *text : empty;
}

// Logs the entry and, for a start module, asks for its context; true when a
// module was loaded (the routine then waits a frame).
bool visit(const protocol::ModuleItem& entry, common::IMainStateMachine& sm) {
    log::info("LoadDefaultContextCommand:: Key::" + textOf(entry.Key) +
              " Code::" + std::to_string(entry.Code) + " id::" + textOf(entry.id) +
              " IsAutoLoad::" + (entry.IsAutoLoad ? "True" : "False") +
              " State::" + fsm::describe(sm.States().state()));
    if (entry.Type != static_cast<std::uint8_t>(protocol::ModuleType::Module) ||
        !entry.IsAutoLoad) {
        return false;
    }
    common::LoadModuleItem item;
    item.ModuleId = textOf(entry.id);
    item.ModuleCode = entry.Code;
    item.ContextId = textOf(entry.Key);
    sm.LoadContext(item);
    return true;
}

// Compares revisions and not sizes, because a cleared and refilled list can have the same length.
// ModuleModel's ADD leaves the revision alone, so entries added meanwhile do not stop the loop and
// are visited as well.
bool listGone(const common::IModuleModel& modules, std::uint64_t revision) {
    if (modules.Revision() == revision) {
        return false;
    }
    log::info("LoadDefaultContextCommand:: the module list was cleared, loading stops");
    return true;
}

// Takes the pointers by value, so the coroutine's frame keeps both models alive across its waits.
engine::Routine loadDefaults(std::shared_ptr<common::IModuleModel> modules,
                             std::shared_ptr<common::IMainStateMachine> sm) {
    const std::uint64_t revision = modules->Revision();
    for (std::size_t i = 0; i < modules->ModuleList().size(); ++i) {
        if (!visit(modules->ModuleList()[i], *sm)) {
            continue;
        }
        // Skipped entries cost no frame: with start modules at 0 and 3 of five entries, the
        // routine waits twice, and state_ready follows the second wait.
        co_await engine::waitNextFrame();
        if (listGone(*modules, revision)) {
            co_return;
        }
    }
    sm->StateFire(common::MainTrigger::state_ready);
}

}  // namespace

void LoadDefaultContextCommand::inject(ioc::Injector& injector) {
    contextView = injector.get<common::ContextViewObject>();
    moduleModel = injector.get<common::IModuleModel>();
    contextModel = injector.get<common::IContextModel>();
    SM = injector.get<common::IMainStateMachine>();
}

void LoadDefaultContextCommand::execute() {
    log::info("LoadDefaultContextCommand:: ");
    auto* host = dynamic_cast<engine::Component*>(contextView->owner.get());
    if (host == nullptr) {
        log::error("LoadDefaultContextCommand:: the main context has no component to run on");
        return;
    }
    host->startRoutine(std::string(ROUTINE), loadDefaults(moduleModel, SM));
}

}  // namespace quorva::main
