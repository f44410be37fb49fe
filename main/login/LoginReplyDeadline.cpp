/*
 * Turns a login without an answer into an ordinary login error, by filling the shared login item
 * and then firing the trigger.
 */
#include "main/login/LoginReplyDeadline.h"

#include <string>

#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::main {

void LoginReplyDeadline::Start() {
    deadline_.start(contextView.get(), [this] { noAnswer(); });
}

void LoginReplyDeadline::noAnswer() {
    // The deadline can run out after the login has moved on; firing then would throw a finished
    // login into the error state.
    if (!MSM->IsState(common::MainStates::login_waiting)) {
        return;
    }
    log::warning("LoginReplyDeadline:: no answer to the login from server");
    LoginItem->ReturnCode = protocol::RETURN_OK;  // no reply, so no code of the server's
    LoginItem->DebugMessage = std::string(common::ReplyDeadline::NO_ANSWER);
    LoginItem->IsAutoReconnect = false;
    MSM->StateFire(common::MainTrigger::state_login_error);
}

}  // namespace quorva::main
