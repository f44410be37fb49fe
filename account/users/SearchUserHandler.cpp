/*
 * Handles both directions of the user search in one Execute. A local event carrying a SearchItem
 * becomes a request, and the reply comes back through the same method and refills the shared user
 * list.
 */
#include "account/users/SearchUserHandler.h"

#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/net/Value.h"
#include "protocol/shared/AccountItems.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/shared/ParameterKey.h"
#include "protocol/shared/RequestBuilder.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::account {

void SearchUserHandler::Execute() {
    using Key = protocol::ParameterKey;
    if (const auto* reply = response()) {
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            return;
        }
        if (auto found = protocol::readJson<protocol::SearchItem>(*reply, Key::Payload)) {
            // This is the list overload, so it replaces the stored users. A readable reply without
            // SearchResult therefore empties the list and still announces the update, while an
            // unreadable payload leaves it untouched.
            userModel->ADD(found->SearchResult.value_or(IUserModel::List{}));
        }
        return;
    }
    // A server event is neither a reply nor a request to send.
    if (serverEvent() != nullptr) {
        return;
    }
    const auto* item = event().dataAs<protocol::SearchItem>();
    if (item == nullptr) {
        log::error("SearchUserHandler:: no SearchItem; nothing sent");
        return;
    }
    protocol::RequestBuilder builder(protocol::ClientOperationCode::SearchUser);
    builder.serverType(protocol::ServerTypeCode::Proxy, protocol::KindWidth::U8)
        .put(Key::ModuleName, std::string(MODULE_KEY))
        .put(Key::Payload, json::write(*item));
    send(builder.build());
}

}  // namespace quorva::account
