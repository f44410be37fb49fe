/*
 * Turns a user id into a login by filling the injected LoginItem and firing a state machine
 * trigger; an empty id leaves the item untouched.
 */
#include "main/signin/AppleLoginService.h"

#include "platform/log/Log.h"

namespace quorva::main {

AppleLoginService::AppleLoginService() {
    log::info("AppleLoginService");
}

void AppleLoginService::inject(ioc::Injector& injector) {
    MSM = injector.get<common::IMainStateMachine>();
    LoginItem = injector.get<protocol::LoginItem>();
}

void AppleLoginService::SendLoginRequestToServer(const std::string& token) {
    if (token.empty()) {
        log::warning("AppleLoginService::SendLoginRequestToServer no user id, back to login");
        MSM->StateFire(common::MainTrigger::state_login);
        return;
    }
    log::addSecret(token);
    log::info("AppleLoginService::SendLoginRequestToServer");
    // Provider and id are set before the trigger fires, so whatever it starts finds them in place.
    LoginItem->Provider = protocol::SocialProviderCode::Apple;
    LoginItem->AccessToken = token;
    MSM->StateFire(common::MainTrigger::action_login);
}

}  // namespace quorva::main
