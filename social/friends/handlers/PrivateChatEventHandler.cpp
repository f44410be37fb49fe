/*
 * Passes a pushed chat line through a chain of checks and then hands it to three models. Execute
 * acts on server events only. Each failed check logs and returns before the first model call, so a
 * dropped line leaves the friend list, the conversation and the notifications as they were.
 */
#include "social/friends/handlers/PrivateChatEventHandler.h"

#include <string>

#include "platform/log/Log.h"
#include "protocol/shared/MessageValues.h"
#include "social/friends/handlers/FriendRequest.h"

namespace quorva::social {

void PrivateChatEventHandler::Execute() {
    const auto* pushed = serverEvent();
    if (pushed == nullptr) {
        return;
    }
    std::string error;
    const auto line =
        protocol::readJson<protocol::ChatItem>(*pushed, protocol::ParameterKey::ChatItem, &error);
    if (!line) {
        log::error("PrivateChatEventHandler:: dropped an unreadable line " + error);
        return;
    }
    const std::string me = FriendRequest::myKey(MainUserModel);
    const std::string from = line->FromUserKey.value_or(std::string());
    const std::string to = line->ToUserKey.value_or(std::string());
    const std::string about = line->Id.value_or(std::string()) + " length " +
                              std::to_string(line->Text.value_or(std::string()).size());
    if (!FriendRequest::pairsMe(from, to, me)) {
        log::error(
            "PrivateChatEventHandler:: dropped a line not between the player and another "
            "user " +
            about);
        return;
    }
    // Sender data may be absent. FromUserKey is not empty after pairsMe, so sender data without a
    // key counts as a mismatch.
    if (line->SenderUserItem && line->SenderUserItem->UserKey != line->FromUserKey) {
        log::error("PrivateChatEventHandler:: dropped a line whose sender is not its author " +
                   about);
        return;
    }
    // The player's own lines skip the block test, which concerns only what others write.
    if (from != me && FriendListModel->IsBlockedByMe(from)) {
        log::info("PrivateChatEventHandler:: dropped a line from a blocked user " + about);
        return;
    }
    log::info("PrivateChatEventHandler:: " + about);
    FriendListModel->UpdateLastMessage(*line);
    ChatModel->AddChats(*line);
    NotificationModel->AddChatNoti(*line);
}

}  // namespace quorva::social
