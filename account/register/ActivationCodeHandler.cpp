/*
 * Carries the resend of an activation code in both directions: one Execute builds the request from
 * the event's address, and handles the reply by reporting to the registration machine. Which role
 * applies is decided by what the handler holds when it runs.
 */
#include "account/register/ActivationCodeHandler.h"

#include <string>

#include "account/register/RegisterRequest.h"
#include "platform/log/Log.h"
#include "platform/net/Value.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::account {

// The reply is tested first and returns, so handling an answer never sends a new request.
void ActivationCodeHandler::Execute() {
    if (const auto* reply = response()) {
        log::info("ActivationCodeHandler response ReturnCode:: " +
                  std::to_string(reply->ReturnCode()));
        const std::string text = RegisterRequest::debugText(*reply);
        if (reply->ReturnCode() == protocol::RETURN_OK) {
            SM->ActivationCodeSuccess(text);
        } else {
            SM->ActivationCodeError(text);
        }
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    // Missing data becomes an empty address, which is still sent.
    const auto* email = event().dataAs<std::string>();
    log::info("ActivationCodeHandler:: request");
    send(RegisterRequest::start(protocol::ClientOperationCode::ResendActivationCode)
             .put(protocol::ParameterKey::Text,
                  net::Value(email != nullptr ? *email : std::string()))
             .build());
}

}  // namespace quorva::account
