/*
 * Does the work of signing in, from reading the remembered login to the outcome. The commands
 * share one LoginItem: LoginCommand puts the credentials in it, the social command reads the
 * provider from it, and the success and error commands change its reconnect fields before saving.
 * LoginCommand and the success command also fire the trigger that moves the machine on, while the
 * others leave that to whatever answers the sign-in.
 */
#include "main/states/LoginStateCommands.h"

#include "common/config/RuntimePlatform.h"
#include "main/settings/PlayerPrefsService.h"
#include "platform/log/Log.h"
#include "platform/settings/ProtectedSettings.h"

namespace quorva::main {

namespace {

std::string stateOf(const common::IMainStateMachine& machine) {
    return fsm::describe(machine.States().state());
}

}  // namespace

void LoginStateCommand::inject(ioc::Injector& injector) {
    MSM = injector.get<common::IMainStateMachine>();
    playerPrefs = injector.get<common::IPlayerPrefsService>();
}

void LoginStateCommand::execute() {
    log::info("LoginStateCommand : " + stateOf(*MSM));
    if (common::currentPlatform() != common::RuntimePlatform::WebGLPlayer) {
        playerPrefs->RetrieveLoginItem();
    }
}

void LoginSocialStateCommand::inject(ioc::Injector& injector) {
    MSM = injector.get<common::IMainStateMachine>();
    socialService = injector.get<ISocialLoginService>();
    appleService = injector.get<IAppleLoginService>();
    LoginItem = injector.get<protocol::LoginItem>();
    store = injector.get<settings::IKeyValueStore>();
    credentials = injector.get<settings::ICredentialStore>();
}

void LoginSocialStateCommand::execute() {
    const auto provider = LoginItem->Provider;
    log::info("LoginSocialStateCommand::" + std::to_string(static_cast<int>(provider)) +
              " CurrentState:: " + stateOf(*MSM));
    // The provider decides the route: Facebook starts through socialService and returns, Apple
    // goes through the stored user id below, and with a different provider the command starts
    // nothing.
    if (provider == protocol::SocialProviderCode::Facebook) {
        socialService->InitLogin();
        return;
    }
    if (provider == protocol::SocialProviderCode::Apple) {
        // The id is read under the key that LogoutSuccessStateCommand removes, so both must keep
        // using the same constant. A missing id and an empty one are treated alike.
        const auto userId =
            settings::ProtectedSettings(*credentials, *store).read(PlayerPrefsService::AppleUserId);
        if (userId && !userId->empty()) {
            appleService->Login(*userId);
        }
    }
}

void LoginWaitingStateCommand::execute() {
    log::info("LoginWaitingStateCommand state:: " + stateOf(*MSM));
    if (deadline) {
        deadline->Start();
    }
}

void LoginSuccessStateCommand::inject(ioc::Injector& injector) {
    MSM = injector.get<common::IMainStateMachine>();
    playerPrefs = injector.get<common::IPlayerPrefsService>();
    LoginItem = injector.get<protocol::LoginItem>();
}

void LoginSuccessStateCommand::execute() {
    log::info("LoginSuccessStateCommand");
    // The count is zeroed before the save, so a save that reads the shared item sees 0. The
    // trigger comes last because firing it can run the next state's work inside this call.
    LoginItem->AutoReconnectTry = 0;
    playerPrefs->SaveLoginItem();
    MSM->StateFire(common::MainTrigger::action_load_default_context);
}

void LoginErrorStateCommand::inject(ioc::Injector& injector) {
    MSM = injector.get<common::IMainStateMachine>();
    playerPrefs = injector.get<common::IPlayerPrefsService>();
    LoginItem = injector.get<protocol::LoginItem>();
}

void LoginErrorStateCommand::execute() {
    log::info("LoginErrorStateCommand state:: " + stateOf(*MSM));
    // Cleared before the save for the same reason: the flag that is stored must be the new one.
    LoginItem->IsAutoReconnect = false;
    playerPrefs->SaveLoginItem();
}

void LoginCommand::inject(ioc::Injector& injector) {
    MSM = injector.get<common::IMainStateMachine>();
    LoginItem = injector.get<protocol::LoginItem>();
}

void LoginCommand::execute() {
    // An event without a LoginItem as its data gives null here; the shared item then keeps its old
    // credentials and no trigger fires.
    const auto* item = event().dataAs<protocol::LoginItem>();
    if (!item) {
        return;
    }
    // The fields are copied one by one instead of replacing the shared object, because other
    // commands hold pointers to it. Fields not listed, such as AutoReconnectTry, keep their
    // values.
    LoginItem->AccessToken = item->AccessToken;
    LoginItem->UserName = item->UserName;
    LoginItem->Password = item->Password;
    LoginItem->Provider = item->Provider;
    log::info("LoginCommand");
    // The login handler sends the request and moves the state on.
    MSM->ActionFire(common::MainTrigger::action_login);
}

}  // namespace quorva::main
