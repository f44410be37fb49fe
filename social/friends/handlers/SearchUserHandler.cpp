/*
 * Sends a user search and reports its outcome to the state machine. Execute checks a response for
 * its return code, a readable item and plausible paging, in that order, and calls either Error or
 * SearchUserSuccess once. A local call needs a SearchItem as the event's data, or it ends in Error
 * with nothing sent.
 */
#include "social/friends/handlers/SearchUserHandler.h"

#include <string>

#include "platform/log/Log.h"
#include "protocol/shared/MessageValues.h"
#include "social/friends/handlers/FriendRequest.h"

namespace quorva::social {

void SearchUserHandler::Execute() {
    using Key = protocol::ParameterKey;
    if (const auto* reply = response()) {
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            SM->Error(FriendRequest::message(FriendRequest::debugText(*reply)));
            return;
        }
        std::string error;
        const auto item = protocol::readJson<protocol::SearchItem>(*reply, Key::Payload, &error);
        // The item is tested before its paging is read. A result without paging passes, while page
        // 3 of 2 is refused.
        if (!item || !FriendRequest::pagingFits(item->PagingItem)) {
            log::error("SearchUserHandler:: unreadable search result " + error);
            SM->Error(FriendRequest::message(FriendRequest::UNREADABLE));
            return;
        }
        // value_or returns a vector by value, which the loop keeps alive until it ends; absent
        // results simply give no rounds.
        for (const auto& user : item->SearchResult.value_or(std::vector<protocol::UserItem>{})) {
            log::info("SearchUserHandler:: found " + user.UserName.value_or(std::string()));
        }
        SM->SearchUserSuccess(*item);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    const auto* search = event().dataAs<protocol::SearchItem>();
    if (search == nullptr) {
        log::error("SearchUserHandler:: no SearchItem; nothing sent");
        SM->Error(FriendRequest::message(FriendRequest::UNREADABLE));
        return;
    }
    send(FriendRequest::start(protocol::ClientOperationCode::SearchUser)
             .putJson(Key::Payload, *search)
             .build());
}

}  // namespace quorva::social
