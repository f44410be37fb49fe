/*
 * Shared path of pushed friendship events: Execute decodes the payload, checks that it concerns
 * this player and hands it to the subclass's Apply. The helpers let Apply compare the item with
 * the open card and close screens by event.
 */
#include "social/friends/handlers/FriendEventHandler.h"

#include <string>

#include "common/context/EventNames.h"
#include "platform/log/Log.h"
#include "protocol/shared/MessageValues.h"
#include "social/friends/handlers/FriendRequest.h"

namespace quorva::social {

std::string FriendEventHandler::senderKey(const protocol::FriendItem& item) {
    return common::FriendItemSuper::keyOf(item.Sender);
}
std::string FriendEventHandler::recipientKey(const protocol::FriendItem& item) {
    return common::FriendItemSuper::keyOf(item.Recipient);
}

void FriendEventHandler::Execute() {
    const auto* pushed = serverEvent();
    // Without a server event there is nothing to decode, so it ends without a log line.
    if (pushed == nullptr) {
        return;
    }
    std::string error;
    const auto item =
        protocol::readJson<protocol::FriendItem>(*pushed, protocol::ParameterKey::Payload, &error);
    if (!item) {
        log::error(std::string(name()) + ":: dropped an unreadable friendship " + error);
        return;
    }
    // A friendship that does not pair this player with another is none of
    // this client's: passed over, no error.
    if (!FriendRequest::pairsMe(*item, FriendRequest::myKey(MainUserModel))) {
        log::info(std::string(name()) + ":: dropped a friendship of other players");
        return;
    }
    log::info(std::string(name()) + ":: " +
              (item->Sender && item->Sender->UserName ? *item->Sender->UserName : std::string()));
    Apply(*item);
}

// With B on the card, an item from B to A or from A to B matches. No current friend, or one with
// an empty key, counts as closed, so an empty key cannot match an item's missing side.
bool FriendEventHandler::cardIsOpen(const protocol::FriendItem& item) const {
    const auto& current = CurrentFriendModel->FriendItem();
    if (!current) {
        return false;
    }
    const std::string other = current->OtherUserKey();
    return !other.empty() && (other == senderKey(item) || other == recipientKey(item));
}

void FriendEventHandler::close(std::initializer_list<std::string_view> screens) {
    for (const auto screen : screens) {
        // Each name is copied into a string because the event carries an owned value, not a view.
        dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(screen));
    }
}

}  // namespace quorva::social
