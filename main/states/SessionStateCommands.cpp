/*
 * Covers the end of a session and the way back to a new one. Logging out takes two steps:
 * LogoutStateCommand dispatches the request, and LogoutSuccessStateCommand later drops the
 * connection and the remembered login. Restarting is separate: ReconnectCommand empties the models
 * and sends the machine to initialize, if the current state allows that trigger.
 */
#include "main/states/SessionStateCommands.h"

#include "main/settings/PlayerPrefsService.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/settings/ProtectedSettings.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::main {

void ReadyStateCommand::execute() {
    log::info("ReadyStateCommand");
}

void LogoutStateCommand::execute() {
    log::info("LogoutStateCommand");
    dispatcher().dispatch(ioc::keyOf(protocol::ClientOperationCode::Logout));
}

void LogoutSuccessStateCommand::inject(ioc::Injector& injector) {
    serverService = injector.get<common::IQuorvaServerService>();
    playerPrefs = injector.get<common::IPlayerPrefsService>();
    LoginItem = injector.get<protocol::LoginItem>();
    store = injector.get<settings::IKeyValueStore>();
    credentials = injector.get<settings::ICredentialStore>();
    socialService = injector.get<ISocialLoginService>();
}

void LogoutSuccessStateCommand::execute() {
    // Taken before ResetLoginItem, because the Apple check after the reset still needs the
    // provider the player was signed in with.
    const auto provider = LoginItem->Provider;
    log::info("LogoutSuccessStateCommand provider " + std::to_string(static_cast<int>(provider)));
    serverService->Disconnect();
    if (provider == protocol::SocialProviderCode::Facebook) {
        socialService->Logout();
    }
    playerPrefs->ResetLoginItem();
    if (provider == protocol::SocialProviderCode::Apple) {
        // The stored user id is removed for an Apple login alone; after a logout from a different
        // provider it stays where it is.
        settings::ProtectedSettings(*credentials, *store).remove(PlayerPrefsService::AppleUserId);
    }
}

void DisconnectedStateCommand::execute() {
    log::info("DisconnectedStateCommand");
    log::info("DisconnectedStateCommand clean up done ");
}

void ReconnectCommand::inject(ioc::Injector& injector) {
    prefabModel = injector.get<common::IPrefabModel>();
    viewModel = injector.get<common::IViewModel>();
    contextModel = injector.get<common::IContextModel>();
    moduleModel = injector.get<common::IModuleModel>();
    configModel = injector.get<common::IConfigModel>();
    MSM = injector.get<common::IMainStateMachine>();
}

void ReconnectCommand::execute() {
    // Outside a state that restarts, clearing would strand the player.
    if (!MSM->States().canFire(common::MainTrigger::state_initialize)) {
        log::warning("ReconnectCommand ignored in state " +
                     std::string(fsm::describe(MSM->States().state())));
        return;
    }
    log::info("ReconnectCommand");
    // The models are emptied before the trigger fires. Firing can run the work of initialize
    // inside the call, and clearing afterwards would throw away what that work had just loaded.
    prefabModel->CLEAR();
    viewModel->CLEAR();
    contextModel->CLEAR();
    moduleModel->CLEAR();
    configModel->CLEAR();
    MSM->StateFire(common::MainTrigger::state_initialize);
}

}  // namespace quorva::main
