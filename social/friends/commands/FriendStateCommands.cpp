/*
 * Runs the work behind the friends machine's triggers. Request commands pass their data to the
 * dispatcher under an operation code and leave the state alone. Success and error commands take
 * the result from the event, update a model or show a message, and fire state_ready. The chat page
 * command fires it before decoding, the others after their work.
 */
#include "social/friends/commands/FriendStateCommands.h"

#include <string>

#include "common/context/EventNames.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"
#include "social/friends/handlers/FriendRequest.h"

namespace quorva::social {

using T = FriendTrigger;

void FriendStateCommand::logLine(const char* name) const {
    log::info(std::string(name) + " " + event().key().toString() +
              " CurrentState:: " + fsm::describe(FSM->States().state()));
}

// The machine is not fired here, so it stays in its current state until something else fires it.
template <protocol::ClientOperationCode Code, class Data>
void FriendRequestStateCommand<Code, Data>::execute() {
    logLine("FriendRequestStateCommand");
    if constexpr (std::is_void_v<Data>) {
        dispatcher().dispatch(ioc::keyOf(Code));
    } else {
        const auto* data = this->event().template dataAs<Data>();
        // Data of the wrong type is not an error here: the operation is still dispatched, with an
        // empty value.
        dispatcher().dispatch(ioc::keyOf(Code), data ? std::any(*data) : std::any());
    }
}

// The template body lives in this source file, so each code and data pair used by the header's
// classes needs an instantiation here. A new pair without one fails to link.
template class FriendRequestStateCommand<protocol::ClientOperationCode::FriendList, void>;
template class FriendRequestStateCommand<protocol::ClientOperationCode::SearchUser,
                                         protocol::SearchItem>;
template class FriendRequestStateCommand<protocol::ClientOperationCode::PrivateChatList,
                                         protocol::ChatListItem>;
template class FriendRequestStateCommand<protocol::ClientOperationCode::SendFriendRequest,
                                         std::string>;
template class FriendRequestStateCommand<protocol::ClientOperationCode::AcceptFriendRequest,
                                         std::string>;
template class FriendRequestStateCommand<protocol::ClientOperationCode::DenyFriendRequest,
                                         std::string>;
template class FriendRequestStateCommand<protocol::ClientOperationCode::DenyAllFriendRequest, void>;
template class FriendRequestStateCommand<protocol::ClientOperationCode::UnFriend, std::string>;
template class FriendRequestStateCommand<protocol::ClientOperationCode::BlockFriend, std::string>;
template class FriendRequestStateCommand<protocol::ClientOperationCode::UnBlockFriend, std::string>;

// Shared flow of the friendship replies: subclasses supply only the log name and the list change.
// An event without a FriendItem skips the change but still fires state_ready, so the machine is
// not left waiting.
void FriendSuccessStateCommand::execute() {
    logLine(name());
    if (const auto* item = event().dataAs<protocol::FriendItem>()) {
        apply(*item);
    }
    FSM->StateFire(T::state_ready);
}

void AcceptFriendRequestSuccessStateCommand::apply(const protocol::FriendItem& item) {
    const auto nameOf = [](const std::optional<protocol::UserItem>& u) {
        return u && u->UserName ? *u->UserName : std::string();
    };
    log::info("AcceptFriendRequestSuccessStateCommand:: " + nameOf(item.Sender) + " " +
              nameOf(item.Recipient));
    FriendListModel->UpdateFriend(item);
}

// The pair's accepted and pending entries are removed before UpdateFriend stores the returned
// item, so the removals cannot touch the new entry.
void BlockFriendSuccessStateCommand::apply(const protocol::FriendItem& item) {
    const std::string sender = common::FriendItemSuper::keyOf(item.Sender);
    const std::string recipient = common::FriendItemSuper::keyOf(item.Recipient);
    FriendListModel->RemoveAcceptedFriend(sender, recipient);
    FriendListModel->RemovePendingFriend(sender, recipient);
    FriendListModel->UpdateFriend(item);
}

void DenyAllFriendRequestSuccessStateCommand::execute() {
    logLine("DenyAllFriendRequestSuccessStateCommand");
    FriendListModel->RemoveAllPendingFriend();
    FSM->StateFire(T::state_ready);
}

void ReadyStateCommand::execute() {
    logLine("ReadyStateCommand");
}

void ErrorStateCommand::execute() {
    logLine("ErrorStateCommand");
    const auto* item = event().dataAs<common::MessageItem>();
    // The message is shown before the machine moves on. Without a MessageItem an empty text goes
    // through the same path.
    dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE,
                          FriendRequest::red(item ? item->Message : std::string()));
    FSM->StateFire(T::state_ready);
}

void SearchUserSuccessStateCommand::execute() {
    logLine("SearchUserSuccessStateCommand");
    const auto* item = event().dataAs<protocol::SearchItem>();
    // A missing item or missing paging falls back to a default PagingItem, so the log line below
    // can read it without checks.
    const auto paging = item && item->PagingItem ? *item->PagingItem : protocol::PagingItem{};
    log::info("SearchUserSuccessStateCommand:: paging " + std::to_string(paging.total) + " " +
              std::to_string(paging.count) + " " + std::to_string(paging.per_page) + " " +
              std::to_string(paging.current_page) + " " + std::to_string(paging.total_pages));
    if (item == nullptr || !item->SearchResult || item->SearchResult->empty()) {
        dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, std::string(NO_USER));
    } else {
        // Paging is stored before the users. Page 1 replaces the list and page 2 is added behind
        // it; an empty result reaches neither call and leaves the earlier users in place.
        SearchUserModel->Paging(paging);
        if (paging.current_page == 1) {
            SearchUserModel->Add(*item->SearchResult);
        } else {
            SearchUserModel->AddRange(*item->SearchResult);
        }
    }
    FSM->StateFire(T::state_ready);
}

void FriendGetChatMessageSuccessStateCommand::execute() {
    const auto* text = event().dataAs<std::string>();
    // The page is private: only its size is logged.
    log::info("FriendGetChatMessageSuccessStateCommand:: page of " +
              std::to_string(text ? text->size() : 0) + " bytes");
    std::string error;
    // Missing text and failed decoding both end as an empty page; the error text is filled only by
    // the decoder.
    auto page = text ? json::decode<protocol::ChatListResultItem>(*text, &error) : std::nullopt;
    // Fired ahead of the checks, so the early returns below need no call of their own.
    FSM->StateFire(T::state_ready);
    if (!page || !FriendRequest::pagingFits(page->PagingItem)) {
        log::error("FriendGetChatMessageSuccessStateCommand:: dropped an unreadable page " + error);
        return;
    }
    if (!page->ChatItemList || page->ChatItemList->empty()) {
        return;
    }
    const std::string me = FriendRequest::myKey(MainUserModel);
    auto& lines = *page->ChatItemList;
    // Finds the first line not sent by the player and looks that sender up once. With player A and
    // senders A, B, A, B, the first line is skipped and both B lines get the friend's data. An
    // unknown sender changes nothing, and the loop ends either way.
    for (const auto& line : lines) {
        const std::string from = line.FromUserKey.value_or(std::string());
        if (from == me) {
            continue;
        }
        if (const auto entry = FriendListModel->GetFriend_2(from)) {
            const auto other = entry->OtherUserItem();
            for (auto& each : lines) {
                if (each.FromUserKey.value_or(std::string()) == from) {
                    each.SenderUserItem = other;
                }
            }
        }
        break;
    }
    // Runs after the sender data is filled in, because the cache merges the lines as they stand
    // here.
    ChatModel->AddRangeChats(*page);
}

}  // namespace quorva::social
