/*
 * Sends the chosen name, taken from the event's text, and on the reply fires the success or the
 * fail trigger. The name travels in the shared login item, so it stays there for later requests.
 */
#include "main/login/UpdateUsernameHandler.h"

#include "common/context/EventNames.h"
#include "platform/log/Log.h"
#include "protocol/shared/RequestBuilder.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::main {

void UpdateUsernameHandler::inject(ioc::Injector& injector) {
    ServiceHandler::inject(injector);
    LoginItem = injector.get<protocol::LoginItem>();
    MSM = injector.get<common::IMainStateMachine>();
}

void UpdateUsernameHandler::Execute() {
    // Read before any trigger is fired, so the log shows the state in which the request or reply
    // arrived.
    const std::string state = fsm::describe(MSM->States().state());
    const auto* reply = response();
    if (!reply) {
        const auto name = event().text();
        // An event without text gives an empty name, which is still sent; the server's reply
        // decides.
        LoginItem->UserName = std::string(name.value_or(""));
        log::info("UpdateUsernameHandler::Execute state " + state + " name " +
                  *LoginItem->UserName);
        send(protocol::RequestBuilder(protocol::ClientOperationCode::UpdateUsername)
                 .serverType(protocol::ServerTypeCode::Proxy)
                 .putJson(protocol::ParameterKey::LoginItem, *LoginItem)
                 .build());
        return;
    }
    const std::string text = reply->DebugMessage().value_or("");
    log::info("UpdateUsernameHandler::Execute reply " + text + " " +
              std::to_string(reply->ReturnCode()) + " state " + state);
    if (reply->ReturnCode() != protocol::RETURN_OK) {
        // The error text is dispatched first and the fail trigger fired after it, while the
        // machine is still in the state that sent the name.
        dispatcher().dispatch(common::UserEvent::USER_NAME_UPDATE_ERROR, text);
        MSM->StateFire(common::MainTrigger::state_update_username_fail);
        return;
    }
    MSM->StateFire(common::MainTrigger::state_update_username_success);
}

}  // namespace quorva::main
