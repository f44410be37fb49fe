#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/EventKey.h"
#include "platform/ioc/Injector.h"
#include "social/friends/statemachine/IFriendStateMachine.h"

namespace quorva::social {

// The friends machine as one table of rows {from, trigger, to, entry}.
// Entering a state announces it on the friends context's dispatcher after
// the state is set: "action_state_change_friend" with the state, then the
// state's trigger name, without data (form A) or with the trigger's
// parameter (form B). Only `initialize` permits re-entry. A trigger the state
// does not permit is dropped with one log line. An operation state left
// without a reply for REPLY_TIMEOUT seconds of Tick time goes to `error`
// with NO_ANSWER (the list request of `initialize` straight to `ready`).
class FriendStateMachine : public IFriendStateMachine {
  public:
    static constexpr ioc::Key<FriendStates> STATE_CHANGE{"action_state_change_friend"};
    static constexpr double REPLY_TIMEOUT = 15.0;
    static constexpr std::string_view NO_ANSWER = "No answer from server.";

    FriendStateMachine();

    void inject(ioc::Injector& injector) { Dispatcher = injector.get<ioc::EventDispatcher>(); }

    FriendMachine& States() override { return *states_; }
    void States(std::shared_ptr<FriendMachine> machine) override { states_ = std::move(machine); }
    void StateFire(FriendTrigger trigger) override;
    void SearchUser(const protocol::SearchItem& searchItem) override;
    void SearchUserSuccess(const protocol::SearchItem& searchItem) override;
    void GetChatMessage(const protocol::ChatListItem& chatListItem) override;
    void GetChatMessageSuccess(const std::string& jsonString) override;
    void SendFriendRequest(const std::string& recipient_guid) override;
    void SendFriendRequestSuccess(const protocol::FriendItem& friendItem) override;
    void AcceptFriendRequest(const std::string& recipient_guid) override;
    void AcceptFriendRequestSuccess(const protocol::FriendItem& friendItem) override;
    void DenyFriendRequest(const std::string& recipient_guid) override;
    void DenyFriendRequestSuccess(const protocol::FriendItem& friendItem) override;
    void DenyAllFriendRequest() override;
    void DenyAllFriendRequestSuccess() override;
    void UnFriend(const std::string& recipient_guid) override;
    void UnFriendSuccess(const protocol::FriendItem& friendItem) override;
    void BlockFriend(const std::string& recipient_guid) override;
    void BlockFriendSuccess(const protocol::FriendItem& friendItem) override;
    void UnBlockFriend(const std::string& recipient_guid) override;
    void UnBlockFriendSuccess(const protocol::FriendItem& friendItem) override;
    void Error(const common::MessageItem& errorItem) override;

    // Called every frame with the clock's seconds; times the reply waits.
    void Tick(double now);

    std::shared_ptr<ioc::EventDispatcher> Dispatcher;

  private:
    using T = FriendTrigger;
    // A trigger's parameter, boxed once so the machine carries any type.
    struct Carried {
        std::any value;
    };
    using With = fsm::TriggerWithParameter<T, Carried>;

    using Transition = FriendMachine::TransitionType;

    void fireWith(std::string_view operation, T trigger, std::any value);
    // Form A: the state, then the trigger's name without data.
    void StateChanged(const Transition& transition);
    // Form B: the state, then the trigger's name with its parameter.
    void Entered(const Carried& carried, const Transition& transition);
    void announce(const Transition& transition, const std::any* value);

    std::shared_ptr<FriendMachine> states_;
    // One parameter-carrying trigger per data-carrying trigger.
    std::map<T, With> with_;
    // When the current state was first seen by Tick; none until then.
    std::optional<double> enteredAt_;
    // The current state waits for a reply it asked for.
    bool awaiting_ = false;
};

}  // namespace quorva::social
