/*
 * Wires the friends module together in one method: models and the state machine go into the
 * injector, and commands are bound to server reply codes, server event codes, state triggers and
 * event names. Dispatching one of those keys runs the command bound to it, so this is where to
 * look up what answers a reply, a pushed event or a state change. The friend list and the forward
 * event reach other contexts, while the remaining models are bound for this one. Startup has two
 * steps: the START event, then the module's asset load success.
 */
#include "social/friends/FriendContext.h"

#include "common/context/EventNames.h"
#include "common/crosscontext/FriendPoint.h"
#include "common/lifecycle/ModuleStartCommand.h"
#include "common/lifecycle/ModuleStateCommands.h"
#include "protocol/shared/ServerCodes.h"
#include "social/friends/FriendEvent.h"
#include "social/friends/chat/ChatModel.h"
#include "social/friends/commands/ForwardFriendInfoCommand.h"
#include "social/friends/commands/FriendStateCommands.h"
#include "social/friends/commands/StartCommand.h"
#include "social/friends/handlers/AcceptFriendRequestEventHandler.h"
#include "social/friends/handlers/AcceptFriendRequestHandler.h"
#include "social/friends/handlers/BlockFriendEventHandler.h"
#include "social/friends/handlers/BlockFriendHandler.h"
#include "social/friends/handlers/DenyAllFriendRequestHandler.h"
#include "social/friends/handlers/DenyFriendRequestEventHandler.h"
#include "social/friends/handlers/DenyFriendRequestHandler.h"
#include "social/friends/handlers/FriendListHandler.h"
#include "social/friends/handlers/PrivateChatEventHandler.h"
#include "social/friends/handlers/PrivateChatHandler.h"
#include "social/friends/handlers/PrivateChatListHandler.h"
#include "social/friends/handlers/SearchUserHandler.h"
#include "social/friends/handlers/SendFriendRequestEventHandler.h"
#include "social/friends/handlers/SendFriendRequestHandler.h"
#include "social/friends/handlers/UnBlockFriendEventHandler.h"
#include "social/friends/handlers/UnBlockFriendHandler.h"
#include "social/friends/handlers/UnFriendEventHandler.h"
#include "social/friends/handlers/UnFriendHandler.h"
#include "social/friends/handlers/UpdateFriendEventHandler.h"
#include "social/friends/models/CurrentFriendModel.h"
#include "social/friends/models/ForwardUserModel.h"
#include "social/friends/models/FriendConfirmModel.h"
#include "social/friends/models/FriendListModel.h"
#include "social/friends/models/FriendNotificationModel.h"
#include "social/friends/models/FriendViewModel.h"
#include "social/friends/models/SearchUserModel.h"
#include "social/friends/statemachine/FriendStateMachine.h"
#include "social/friends/views/FriendScreens.h"

namespace quorva::social {

void FriendContext::mapBindings() {
    ModuleContext::mapBindings();
    // Unbinding first drops an entry left by an earlier mapping, so the name is not bridged twice
    // when this context is built again.
    bridge().unbind(FriendEvent::FORWARD_FRIEND_INFO);
    bridge().bind(FriendEvent::FORWARD_FRIEND_INFO);

    auto& in = injector();
    in.bindSingleton<common::IViewModel, FriendViewModel>();
    // This binding is visible to every context, so one may exist before this context is mapped; it
    // is removed to let FriendListModel take its place.
    in.unbindCrossContext<common::IFriendListModel>();
    in.bindCrossContextSingleton<common::IFriendListModel, FriendListModel>();
    in.bindSingleton<ISearchUserModel, SearchUserModel>();
    in.bindSingleton<IChatModel, ChatModel>();
    in.bindSingleton<IFriendConfirmModel, FriendConfirmModel>();
    in.bindSingleton<ICurrentFriendModel, CurrentFriendModel>();
    in.bindSingleton<IForwardUserModel, ForwardUserModel>();
    in.bindSingleton<IFriendNotificationModel, FriendNotificationModel>();
    // FriendContextView looks the machine up by this interface and casts it to FriendStateMachine
    // to tick it. Binding another class here would still compile, but the ticks would silently
    // stop.
    in.bindSingleton<IFriendStateMachine, FriendStateMachine>();

    using Op = protocol::ClientOperationCode;
    using Ev = protocol::LobbyEventCode;
    using T = FriendTrigger;
    auto& c = commandBinder();
    // Replies to this client's own requests. Several names recur among the event codes below with
    // a different handler: Op::PrivateChat runs PrivateChatHandler, while Ev::PrivateChat runs
    // PrivateChatEventHandler.
    c.bind<FriendListHandler>(ioc::keyOf(Op::FriendList));
    c.bind<SearchUserHandler>(ioc::keyOf(Op::SearchUser));
    c.bind<PrivateChatHandler>(ioc::keyOf(Op::PrivateChat));
    c.bind<PrivateChatListHandler>(ioc::keyOf(Op::PrivateChatList));
    c.bind<SendFriendRequestHandler>(ioc::keyOf(Op::SendFriendRequest));
    c.bind<AcceptFriendRequestHandler>(ioc::keyOf(Op::AcceptFriendRequest));
    c.bind<DenyFriendRequestHandler>(ioc::keyOf(Op::DenyFriendRequest));
    c.bind<DenyAllFriendRequestHandler>(ioc::keyOf(Op::DenyAllFriendRequest));
    c.bind<UnFriendHandler>(ioc::keyOf(Op::UnFriend));
    c.bind<BlockFriendHandler>(ioc::keyOf(Op::BlockFriend));
    c.bind<UnBlockFriendHandler>(ioc::keyOf(Op::UnBlockFriend));
    bindPoint(common::FriendPoint::Handlers);
    // Events pushed by the server. They don't mirror the replies one for one: UpdateFriend exists
    // only here, while the friend list, user search, chat list and deny-all have a reply handler
    // but no event handler.
    c.bind<PrivateChatEventHandler>(ioc::keyOf(Ev::PrivateChat));
    c.bind<SendFriendRequestEventHandler>(ioc::keyOf(Ev::SendFriendRequest));
    c.bind<UnFriendEventHandler>(ioc::keyOf(Ev::UnFriend));
    c.bind<AcceptFriendRequestEventHandler>(ioc::keyOf(Ev::AcceptFriendRequest));
    c.bind<DenyFriendRequestEventHandler>(ioc::keyOf(Ev::DenyFriendRequest));
    c.bind<BlockFriendEventHandler>(ioc::keyOf(Ev::BlockFriend));
    c.bind<UnBlockFriendEventHandler>(ioc::keyOf(Ev::UnBlockFriend));
    c.bind<UpdateFriendEventHandler>(ioc::keyOf(Ev::UpdateFriend));

    // State triggers of the friends machine. Nine actions come as a pair, one command for the
    // state that begins the action and one for its success: state_un_friend runs
    // UnFriendStateCommand, then state_un_friend_success runs UnFriendSuccessStateCommand.
    // Initialize, ready, get_friend_list and error have a single command. A trigger added to the
    // machine needs a line here too, or none of these commands will run for it.
    c.bind<FriendInitializeStateCommand>(ioc::keyOf(T::state_initialize));
    c.bind<SearchUserStateCommand>(ioc::keyOf(T::state_search_user));
    c.bind<SearchUserSuccessStateCommand>(ioc::keyOf(T::state_search_user_success));
    c.bind<FriendGetChatMessageStateCommand>(ioc::keyOf(T::state_get_message_list));
    c.bind<FriendGetChatMessageSuccessStateCommand>(ioc::keyOf(T::state_get_message_list_success));
    c.bind<ReadyStateCommand>(ioc::keyOf(T::state_ready));
    c.bind<FriendGetListStateCommand>(ioc::keyOf(T::state_get_friend_list));
    c.bind<SendFriendRequestStateCommand>(ioc::keyOf(T::state_send_friend_request));
    c.bind<SendFriendRequestSuccessStateCommand>(ioc::keyOf(T::state_send_friend_request_success));
    c.bind<AcceptFriendRequestStateCommand>(ioc::keyOf(T::state_accept_friend_request));
    c.bind<AcceptFriendRequestSuccessStateCommand>(
        ioc::keyOf(T::state_accept_friend_request_success));
    c.bind<DenyFriendRequestStateCommand>(ioc::keyOf(T::state_deny_friend_request));
    c.bind<DenyFriendRequestSuccessStateCommand>(ioc::keyOf(T::state_deny_friend_request_success));
    c.bind<DenyAllFriendRequestStateCommand>(ioc::keyOf(T::state_deny_all_friend_request));
    c.bind<DenyAllFriendRequestSuccessStateCommand>(
        ioc::keyOf(T::state_deny_all_friend_request_success));
    c.bind<UnFriendStateCommand>(ioc::keyOf(T::state_un_friend));
    c.bind<UnFriendSuccessStateCommand>(ioc::keyOf(T::state_un_friend_success));
    c.bind<BlockFriendStateCommand>(ioc::keyOf(T::state_block_friend));
    c.bind<BlockFriendSuccessStateCommand>(ioc::keyOf(T::state_block_friend_success));
    c.bind<UnBlockFriendStateCommand>(ioc::keyOf(T::state_un_block_friend));
    c.bind<UnBlockFriendSuccessStateCommand>(ioc::keyOf(T::state_un_block_friend_success));
    c.bind<ErrorStateCommand>(ioc::keyOf(T::state_error));

    // The same key is bridged at the top of this method, so the command also answers when another
    // context forwards a user.
    c.bind<ForwardFriendInfoCommand>(FriendEvent::FORWARD_FRIEND_INFO);
    // Bound for a single run, so a repeated START does not start the module a second time.
    c.bindOnce<common::ModuleStartCommand>(common::QRContextEvent::START);
    // The key is plain text rather than a constant, so a spelling that differs from the dispatched
    // name compiles but leaves StartCommand unrun. StartCommand is listed after the common
    // load-success command.
    c.bindOnce<common::ModuleLoadAssetSuccessStateCommand, StartCommand>(
        "module_state_load_asset_success");
    // Pairs the views with their mediators; the view classes themselves are registered earlier, in
    // install.
    FriendScreens::BindMediators(mediationBinder());
}

}  // namespace quorva::social
