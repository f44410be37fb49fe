/*
 * Fetches a page of chat history and passes its text to the state machine without parsing it. The
 * waiting overlay goes up before the event's data is checked, so each later exit has to account
 * for it: the early return removes it itself, while a sent request leaves that to the response
 * branch. Server events return before the overlay is touched.
 */
#include "social/friends/handlers/PrivateChatListHandler.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "platform/log/Log.h"
#include "protocol/shared/MessageValues.h"
#include "social/friends/handlers/FriendRequest.h"

namespace quorva::social {

void PrivateChatListHandler::Execute() {
    using Key = protocol::ParameterKey;
    const auto waiting = std::string(common::GameViewModel::WaitingPrefab);
    if (const auto* reply = response()) {
        log::info("PrivateChatListHandler response ReturnCode:: " +
                  std::to_string(reply->ReturnCode()) + " " + FriendRequest::debugText(*reply));
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            SM->Error(FriendRequest::message(FriendRequest::debugText(*reply)));
        } else if (const auto text = protocol::readText(*reply, Key::Payload)) {
            // Only the presence of the text is tested here; whether it parses as a page is left to
            // the receiver.
            SM->GetChatMessageSuccess(*text);
        } else {
            log::error("PrivateChatListHandler:: the reply carries no page");
            SM->Error(FriendRequest::message(FriendRequest::UNREADABLE));
        }
        // All three outcomes above meet here, so a new branch must not return before this line.
        dispatcher().dispatch(common::PrefabEvent::REMOVE, waiting);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    dispatcher().dispatch(common::PrefabEvent::ADD, waiting);
    const auto* page = event().dataAs<protocol::ChatListItem>();
    if (page == nullptr) {
        log::error("PrivateChatListHandler:: no ChatListItem; nothing sent");
        SM->Error(FriendRequest::message(FriendRequest::UNREADABLE));
        // No request went out, so no response would come to remove the overlay.
        dispatcher().dispatch(common::PrefabEvent::REMOVE, waiting);
        return;
    }
    log::info("PrivateChatListHandler:: " +
              log::maskedKey(page->Recipient_Guid.value_or(std::string())));
    send(FriendRequest::start(protocol::ClientOperationCode::PrivateChatList)
             .putJson(Key::Payload, *page)
             .build());
}

}  // namespace quorva::social
