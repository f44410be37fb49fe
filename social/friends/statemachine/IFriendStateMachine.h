#pragma once

#include <memory>
#include <string>

#include "common/context/DataItems.h"
#include "platform/fsm/StateMachine.h"
#include "protocol/shared/AccountItems.h"
#include "protocol/shared/ChatItem.h"
#include "protocol/shared/UserItem.h"
#include "social/friends/statemachine/FriendStates.h"

namespace quorva::social {

using FriendMachine = fsm::StateMachine<FriendStates, FriendTrigger>;

// The friends module's machine: one server operation at a time, each from
// `ready` through its state to its success state or `error` and back. Every
// operation logs its name and the current state, then fires.
class IFriendStateMachine {
  public:
    virtual ~IFriendStateMachine() = default;

    virtual FriendMachine& States() = 0;
    virtual void States(std::shared_ptr<FriendMachine> machine) = 0;
    virtual void StateFire(FriendTrigger trigger) = 0;
    virtual void SearchUser(const protocol::SearchItem& searchItem) = 0;
    virtual void SearchUserSuccess(const protocol::SearchItem& searchItem) = 0;
    virtual void GetChatMessage(const protocol::ChatListItem& chatListItem) = 0;
    virtual void GetChatMessageSuccess(const std::string& jsonString) = 0;
    virtual void SendFriendRequest(const std::string& recipient_guid) = 0;
    virtual void SendFriendRequestSuccess(const protocol::FriendItem& friendItem) = 0;
    virtual void AcceptFriendRequest(const std::string& recipient_guid) = 0;
    virtual void AcceptFriendRequestSuccess(const protocol::FriendItem& friendItem) = 0;
    virtual void DenyFriendRequest(const std::string& recipient_guid) = 0;
    virtual void DenyFriendRequestSuccess(const protocol::FriendItem& friendItem) = 0;
    // No effect: the deny-all road fires StateFire(state_deny_all_friend_request).
    virtual void DenyAllFriendRequest() = 0;
    // No effect: the deny-all reply fires StateFire(state_deny_all_friend_request_success).
    virtual void DenyAllFriendRequestSuccess() = 0;
    virtual void UnFriend(const std::string& recipient_guid) = 0;
    virtual void UnFriendSuccess(const protocol::FriendItem& friendItem) = 0;
    virtual void BlockFriend(const std::string& recipient_guid) = 0;
    virtual void BlockFriendSuccess(const protocol::FriendItem& friendItem) = 0;
    virtual void UnBlockFriend(const std::string& recipient_guid) = 0;
    virtual void UnBlockFriendSuccess(const protocol::FriendItem& friendItem) = 0;
    virtual void Error(const common::MessageItem& errorItem) = 0;
};

}  // namespace quorva::social
