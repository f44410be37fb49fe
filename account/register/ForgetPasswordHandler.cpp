/*
 * Sends the forgotten-password request and turns its reply into a move of the registration
 * machine. The same Execute serves both, told apart by whether a response is present.
 */
#include "account/register/ForgetPasswordHandler.h"

#include <string>

#include "account/register/RegisterRequest.h"
#include "platform/log/Log.h"
#include "platform/net/Value.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::account {

void ForgetPasswordHandler::Execute() {
    if (const auto* reply = response()) {
        log::info("ForgetPasswordHandler response ReturnCode:: " +
                  std::to_string(reply->ReturnCode()));
        const std::string text = RegisterRequest::debugText(*reply);
        // Both outcomes pass on the reply's text; the return code alone chooses between success
        // and error.
        if (reply->ReturnCode() == protocol::RETURN_OK) {
            SM->ForgetPasswordSuccess(text);
        } else {
            SM->ForgetPasswordError(text);
        }
        return;
    }
    // Server events are ignored; without this return they would fall through and send a request.
    if (serverEvent() != nullptr) {
        return;
    }
    // With no string in the event, an empty address is sent.
    const auto* email = event().dataAs<std::string>();
    log::info("ForgetPasswordHandler:: request");
    send(RegisterRequest::start(protocol::ClientOperationCode::ForgetPassword)
             .put(protocol::ParameterKey::Text,
                  net::Value(email != nullptr ? *email : std::string()))
             .build());
}

}  // namespace quorva::account
