#pragma once

#include <memory>

#include "lobby/roomlist/IRoomListStateMachine.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::lobby {

// Entering a state dispatches "action_state_change_room_list" with the state,
// then the name of the trigger that led in (get_room_list passes
// the carried game along; a join re-entry dispatches "action_join_room"
// with the room instead). A trigger the state does not take is ignored
// without a trace.
class RoomListStateMachine : public IRoomListStateMachine {
  public:
    RoomListStateMachine();

    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    RoomListMachine& States() override { return *states_; }
    void States(std::shared_ptr<RoomListMachine> machine) override { states_ = std::move(machine); }
    void StateFire(RoomListTrigger trigger) override;
    void GetRoomList(const protocol::GameItem& roomTypeItem) override;
    void JoinRoom(const protocol::RoomItem& roomItem) override;

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    using Transition = RoomListMachine::TransitionType;

    void StateChanged(const Transition& transition);
    void OnGetRoomList(const protocol::GameItem& roomTypeItem);
    void OnJoin(const protocol::RoomItem& roomItem);

    std::shared_ptr<RoomListMachine> states_;
    fsm::TriggerWithParameter<RoomListTrigger, protocol::GameItem> _getRoomListTrigger{
        RoomListTrigger::state_get_room_list};
    fsm::TriggerWithParameter<RoomListTrigger, protocol::RoomItem> _joinTrigger{
        RoomListTrigger::action_join_room};
};

}  // namespace quorva::lobby
