/*
 * Turns a request to register into a module load, or sends the player back to the login. The
 * checks run in order: a registration context that is already open ends the command with no change
 * of state, then the module list must hold an enabled entry that this build can make. If it does,
 * a LoadModuleItem goes to the state machine; if not, a message is dispatched and state_login is
 * fired.
 */
#include "main/states/RegisterStateCommands.h"

#include "common/context/DataItems.h"
#include "common/context/EventNames.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::main {

void RegisterStateCommand::inject(ioc::Injector& injector) {
    moduleModel = injector.get<common::IModuleModel>();
    MSM = injector.get<common::IMainStateMachine>();
    components = injector.tryGet<ModuleComponentTable>();
    contexts = injector.tryGet<common::IContextModel>();
}

void RegisterStateCommand::execute() {
    // Event data that holds no text becomes an empty string, which is passed on as DefaultData.
    const std::string defaultValue(event().text().value_or(""));
    log::info("RegisterStateCommand defaultValue:: " + defaultValue);
    // One registration at a time: a second open while one lives is refused.
    if (contexts && contexts->Context("RegisterModule") != nullptr) {
        log::warning("RegisterStateCommand:: the registration module is open already");
        return;
    }
    constexpr auto kRegister = static_cast<std::uint8_t>(protocol::ServerTypeCode::Register);
    const auto entry = moduleModel->GetModuleByCode(kRegister);
    if (!entry) {
        log::info("RegisterStateCommand defaultValue:: no good ");
    } else {
        log::info("RegisterStateCommand defaultValue:: good ");
    }
    // A module this build cannot make is treated as disabled.
    const bool makes =
        entry && (!components || components->Makes(entry->ScriptName.value_or(std::string())));
    if (entry && !makes) {
        log::warning("RegisterStateCommand:: the registration module is not part of this build");
    }
    // An enabled entry whose ScriptName the component table does not make has makes == false, so
    // it logs the warning above and ends at the message below. Without a table, the entry's own
    // IsEnable decides.
    if (entry && entry->IsEnable && makes) {
        common::LoadModuleItem item;
        item.ModuleId = "RegisterModule";
        // The open check above asks for this same name, so the two strings must change together.
        item.ContextId = "RegisterModule";
        item.ModuleCode = kRegister;
        item.DefaultData = defaultValue;
        MSM->LoadContext(item);
        return;
    }
    dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE,
                          std::string("Register Module Disabled"));
    MSM->ActionFire(common::MainTrigger::state_login);
}

void RegisterViewCommand::execute() {
    log::info("RegisterViewCommand");
}

}  // namespace quorva::main
