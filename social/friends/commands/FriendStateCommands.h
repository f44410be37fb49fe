#pragma once

#include <memory>

#include "common/crosscontext/IFriendListModel.h"
#include "common/models/IMainUserModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"
#include "protocol/shared/ServerCodes.h"
#include "social/friends/chat/IChatModel.h"
#include "social/friends/models/ISearchUserModel.h"
#include "social/friends/statemachine/IFriendStateMachine.h"

// The commands bound to the friends machine's trigger names.
namespace quorva::social {

// Base: the context's friends machine.
class FriendStateCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { FSM = injector.get<IFriendStateMachine>(); }

    std::shared_ptr<IFriendStateMachine> FSM;

  protected:
    // "<class> <trigger> CurrentState:: <state>"
    void logLine(const char* name) const;
};

// Passes the trigger's data on to the handler of an operation code; the
// machine then waits for the reply. `T` is the data read (void: none).
template <protocol::ClientOperationCode Code, class T>
class FriendRequestStateCommand : public FriendStateCommand {
  public:
    void execute() override;
};

class FriendInitializeStateCommand
    : public FriendRequestStateCommand<protocol::ClientOperationCode::FriendList, void> {};
class FriendGetListStateCommand
    : public FriendRequestStateCommand<protocol::ClientOperationCode::FriendList, void> {};
class SearchUserStateCommand
    : public FriendRequestStateCommand<protocol::ClientOperationCode::SearchUser,
                                       protocol::SearchItem> {};
class FriendGetChatMessageStateCommand
    : public FriendRequestStateCommand<protocol::ClientOperationCode::PrivateChatList,
                                       protocol::ChatListItem> {};
class SendFriendRequestStateCommand
    : public FriendRequestStateCommand<protocol::ClientOperationCode::SendFriendRequest,
                                       std::string> {};
class AcceptFriendRequestStateCommand
    : public FriendRequestStateCommand<protocol::ClientOperationCode::AcceptFriendRequest,
                                       std::string> {};
class DenyFriendRequestStateCommand
    : public FriendRequestStateCommand<protocol::ClientOperationCode::DenyFriendRequest,
                                       std::string> {};
class DenyAllFriendRequestStateCommand
    : public FriendRequestStateCommand<protocol::ClientOperationCode::DenyAllFriendRequest, void> {
};
class UnFriendStateCommand
    : public FriendRequestStateCommand<protocol::ClientOperationCode::UnFriend, std::string> {};
class BlockFriendStateCommand
    : public FriendRequestStateCommand<protocol::ClientOperationCode::BlockFriend, std::string> {};
class UnBlockFriendStateCommand
    : public FriendRequestStateCommand<protocol::ClientOperationCode::UnBlockFriend, std::string> {
};

// A success command: applies the returned FriendItem to the list, then
// returns to `ready`.
class FriendSuccessStateCommand : public FriendStateCommand {
  public:
    void inject(ioc::Injector& injector) {
        FriendStateCommand::inject(injector);
        FriendListModel = injector.get<common::IFriendListModel>();
    }
    void execute() override;

    std::shared_ptr<common::IFriendListModel> FriendListModel;

  protected:
    virtual const char* name() const = 0;
    virtual void apply(const protocol::FriendItem& item) = 0;
};

class SendFriendRequestSuccessStateCommand : public FriendSuccessStateCommand {
  protected:
    const char* name() const override { return "SendFriendRequestSuccessStateCommand"; }
    void apply(const protocol::FriendItem& item) override { FriendListModel->UpdateFriend(item); }
};
class AcceptFriendRequestSuccessStateCommand : public FriendSuccessStateCommand {
  protected:
    const char* name() const override { return "AcceptFriendRequestSuccessStateCommand"; }
    void apply(const protocol::FriendItem& item) override;
};
class DenyFriendRequestSuccessStateCommand : public FriendSuccessStateCommand {
  protected:
    const char* name() const override { return "DenyFriendRequestSuccessStateCommand"; }
    void apply(const protocol::FriendItem& item) override { FriendListModel->RemoveFriend(item); }
};
class UnFriendSuccessStateCommand : public FriendSuccessStateCommand {
  protected:
    const char* name() const override { return "UnFriendSuccessStateCommand"; }
    void apply(const protocol::FriendItem& item) override { FriendListModel->RemoveFriend(item); }
};
class UnBlockFriendSuccessStateCommand : public FriendSuccessStateCommand {
  protected:
    const char* name() const override { return "UnBlockFriendSuccessStateCommand"; }
    void apply(const protocol::FriendItem& item) override { FriendListModel->RemoveFriend(item); }
};
class BlockFriendSuccessStateCommand : public FriendSuccessStateCommand {
  protected:
    const char* name() const override { return "BlockFriendSuccessStateCommand"; }
    void apply(const protocol::FriendItem& item) override;
};

// "state_deny_all_friend_request_success": the requests the player received
// leave the list, then back to `ready`.
class DenyAllFriendRequestSuccessStateCommand : public FriendStateCommand {
  public:
    void inject(ioc::Injector& injector) {
        FriendStateCommand::inject(injector);
        FriendListModel = injector.get<common::IFriendListModel>();
    }
    void execute() override;

    std::shared_ptr<common::IFriendListModel> FriendListModel;
};

// "state_ready": a log line only.
class ReadyStateCommand : public FriendStateCommand {
  public:
    void execute() override;
};

// "state_error": the MessageItem's text as the red toast (escaped), then `ready`.
class ErrorStateCommand : public FriendStateCommand {
  public:
    void execute() override;
};

// "state_search_user_success": "No User Found !!!" for an empty result;
// otherwise the paging, then page 1 replaces the users and later pages
// append. Back to `ready` either way.
class SearchUserSuccessStateCommand : public FriendStateCommand {
  public:
    static constexpr std::string_view NO_USER = "No User Found !!!";
    void inject(ioc::Injector& injector) {
        FriendStateCommand::inject(injector);
        SearchUserModel = injector.get<ISearchUserModel>();
    }
    void execute() override;

    std::shared_ptr<ISearchUserModel> SearchUserModel;
};

// "state_get_message_list_success": back to `ready` first; then the page
// (a ChatListResultItem JSON) takes the other user's data from the friend
// list for that user's lines and goes into the chat cache. An unreadable page
// or one out of range is dropped with one log line.
class FriendGetChatMessageSuccessStateCommand : public FriendStateCommand {
  public:
    void inject(ioc::Injector& injector) {
        FriendStateCommand::inject(injector);
        ChatModel = injector.get<IChatModel>();
        FriendListModel = injector.get<common::IFriendListModel>();
        MainUserModel = injector.tryGet<common::IMainUserModel>();
    }
    void execute() override;

    std::shared_ptr<IChatModel> ChatModel;
    std::shared_ptr<common::IFriendListModel> FriendListModel;
    std::shared_ptr<common::IMainUserModel> MainUserModel;
};

}  // namespace quorva::social
