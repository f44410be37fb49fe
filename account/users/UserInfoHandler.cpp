/*
 * Asks the server for user data and passes on the answer. Execute first looks for a reply, then
 * ignores server events, and otherwise treats the call as a local event that starts a request.
 * Successful replies go to the model, which informs its listeners, and failures leave through fail
 * as an error event.
 */
#include "account/users/UserInfoHandler.h"

#include "account/users/UsersEvent.h"
#include "account/users/UsersViewModel.h"
#include "platform/log/Log.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/shared/ParameterKey.h"
#include "protocol/shared/RequestBuilder.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::account {
namespace {

using Key = protocol::ParameterKey;

// The part both handlers share; each adds its own parameters to the returned builder before
// sending.
protocol::RequestBuilder usersRequest() {
    protocol::RequestBuilder builder(protocol::ClientOperationCode::UserInfo);
    builder.serverType(protocol::ServerTypeCode::Proxy, protocol::KindWidth::U8);
    return builder;
}

}  // namespace

void UserInfoHandler::fail(const std::string& text) {
    log::warning("UserInfoHandler Error:: " + text);
    dispatcher().dispatch(UsersEvent::ERROR_MESSAGE, text);
}

void UserInfoHandler::Execute() {
    if (const auto* reply = response()) {
        log::info("UserInfoHandler response ReturnCode:: " + std::to_string(reply->ReturnCode()));
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            // The server's text may be absent, in which case the error event carries an empty
            // string.
            fail(reply->DebugMessage().value_or(std::string()));
            return;
        }
        std::string error;
        auto user = protocol::readJson<protocol::UserItem>(*reply, Key::UserItem, &error);
        if (!user) {
            log::error("UserInfoHandler:: no readable user in the reply " + error);
            // The parse details go to the log only; listeners get the fixed text.
            fail(std::string(NO_USER));
            return;
        }
        // Passes a copy, so user can still be read for the log line below.
        userInfoModel->UserItem(user);
        log::info("UserInfoHandler:: avatar " +
                  (user->AvatarItem ? user->AvatarItem->AvatarUrl.value_or("") : std::string()));
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    // An event without text still sends a request, with an empty key.
    const std::string key(event().text().value_or(""));
    // Only the masked form of the key is logged.
    log::info("UserInfoHandler Requestxxx :: " + log::maskedKey(key));
    send(usersRequest()
             .put(Key::UserKey, key)
             .put(Key::ModuleName, std::string(UsersViewModel::MODULE_ID))
             .build());
}

void UsersHandler::Execute() {
    if (response() != nullptr) {
        log::info("UsersHandler response");
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    // Differs from UserInfoHandler's request only in leaving out the user key.
    send(usersRequest().put(Key::ModuleName, std::string(UsersViewModel::MODULE_ID)).build());
}

}  // namespace quorva::account
