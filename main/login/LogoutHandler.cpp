/*
 * Sends the logout when there is no response and handles the answer when there is one. An accepted
 * logout fires state_logout_success; a refused one dispatches the server's text as a message and
 * fires state_ready.
 */
#include "main/login/LogoutHandler.h"

#include "common/context/DataItems.h"
#include "common/context/EventNames.h"
#include "platform/log/Log.h"
#include "protocol/shared/RequestBuilder.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::main {

void LogoutHandler::inject(ioc::Injector& injector) {
    ServiceHandler::inject(injector);
    MSM = injector.get<common::IMainStateMachine>();
}

void LogoutHandler::Execute() {
    const auto* reply = response();
    if (!reply) {
        log::info("LogoutHandler::Execute request");
        // The request carries no parameters, only the operation and the Proxy server type.
        send(protocol::RequestBuilder(protocol::ClientOperationCode::Logout)
                 .serverType(protocol::ServerTypeCode::Proxy)
                 .build());
        return;
    }
    const std::string text = reply->DebugMessage().value_or("");
    log::info("LogoutHandler::Execute reply " + text + " " + std::to_string(reply->ReturnCode()));
    if (reply->ReturnCode() == protocol::RETURN_OK) {
        MSM->StateFire(common::MainTrigger::state_logout_success);
        return;
    }
    common::MessageItem message;
    message.Message = text;
    // The message goes out before the state changes; an absent server text gives an empty message.
    dispatcher().dispatch(common::MessageEvent::MESSAGE, message);
    MSM->StateFire(common::MainTrigger::state_ready);
}

}  // namespace quorva::main
