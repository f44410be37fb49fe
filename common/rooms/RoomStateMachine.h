#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/rooms/RoomStates.h"
#include "platform/fsm/StateMachine.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"
#include "protocol/shared/ChatItem.h"

namespace quorva::common {

using RoomMachine = fsm::StateMachine<RoomStates, RoomTrigger>;

// The life cycle of one room context.
class IRoomStateMachine {
  public:
    virtual ~IRoomStateMachine() = default;

    virtual RoomMachine& States() = 0;
    virtual void States(std::shared_ptr<RoomMachine> machine) = 0;
    virtual void StateFire(RoomTrigger trigger) = 0;
    // A room line (code 76) and a public line (code 38), only while joined.
    virtual void Chat(const protocol::ChatItem& item) = 0;
    virtual void Chat_Public(const protocol::ChatItem& item) = 0;
    // Enters room_error (from a state that takes room_state_error) with a text
    // for the room's error dialog.
    virtual void Error(const std::string& message) = 0;
};

// Entering a state dispatches, without data, the name of the trigger that
// led into it, so the command bound to that name does the state's work;
// the chat re-entries of room_joined dispatch the chat codes instead; room_error
// entered by Error carries its text. A trigger the state does not take is
// logged as a warning and ignored.
class RoomStateMachine : public IRoomStateMachine {
  public:
    RoomStateMachine();

    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    RoomMachine& States() override { return *states_; }
    void States(std::shared_ptr<RoomMachine> machine) override { states_ = std::move(machine); }
    void StateFire(RoomTrigger trigger) override;
    void Chat(const protocol::ChatItem& item) override;
    void Chat_Public(const protocol::ChatItem& item) override;
    void Error(const std::string& message) override;

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    using Transition = RoomMachine::TransitionType;

    void entered(const Transition& transition);
    void onChat(const protocol::ChatItem& item);
    void onChatPublic(const protocol::ChatItem& item);
    void chat(const protocol::ChatItem& item, bool isPublic);

    std::shared_ptr<RoomMachine> states_;
    std::optional<std::string> errorText_;
    fsm::TriggerWithParameter<RoomTrigger, protocol::ChatItem> _chatTrigger{
        RoomTrigger::action_chat};
    fsm::TriggerWithParameter<RoomTrigger, protocol::ChatItem> _chatPublicTrigger{
        RoomTrigger::action_chat_public};
};

}  // namespace quorva::common
