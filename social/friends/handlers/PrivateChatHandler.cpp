/*
 * Sends one private chat line and, when the reply comes, merges the friend entries it carries into
 * the list. The line to send must arrive as the event's data; without it Execute only logs. The
 * reply branch ends by firing the machine's ready trigger.
 */
#include "social/friends/handlers/PrivateChatHandler.h"

#include <string>

#include "platform/log/Log.h"
#include "social/friends/handlers/FriendRequest.h"

namespace quorva::social {

void PrivateChatHandler::Execute() {
    if (const auto* reply = response()) {
        log::info("PrivateChatHandler response ReturnCode:: " +
                  std::to_string(reply->ReturnCode()));
        if (reply->ReturnCode() == protocol::RETURN_OK) {
            const auto list = FriendRequest::readFriends(
                *reply, FriendRequest::myKey(MainUserModel), "PrivateChatHandler");
            if (list) {
                // The list is not cleared first, unlike in FriendListHandler, because these
                // entries join those already held; an unreadable reply leaves it unchanged.
                FriendListModel->AddFriends(*list);
            }
        }
        SM->StateFire(FriendTrigger::state_ready);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    const auto* line = event().dataAs<protocol::ChatItem>();
    if (line == nullptr) {
        log::error("PrivateChatHandler:: no ChatItem; nothing sent");
        return;
    }
    log::info("PrivateChatHandler:: send " + line->Id.value_or(std::string()) + " length " +
              std::to_string(line->Text.value_or(std::string()).size()));
    send(FriendRequest::start(protocol::ClientOperationCode::PrivateChat)
             .putJson(protocol::ParameterKey::Payload, *line)
             .build());
}

}  // namespace quorva::social
