/*
 * Checks the room-list state machine twice: by itself against a table of transitions, and inside
 * the full module, where commands fire further triggers during an event. Bare records what the
 * machine raises, in order, as text that carries the event's data. Its reach() walks the machine
 * to a starting state and clears the record, so that the following fire() is seen alone. The
 * module test then looks at the order of announcements when one trigger leads to the next.
 */
#include <gtest/gtest.h>

#include "lobby/roomlist/RoomListStateMachine.h"
#include "tests/lobby/roomlist/RoomListFixture.h"

namespace quorva::lobby::testing {
namespace {

using S = RoomListStates;
using T = RoomListTrigger;

// The machine alone over a dispatcher that notes what it raises; no
// commands answer, so nothing fires nested.
struct Bare {
    std::shared_ptr<ioc::EventDispatcher> dispatcher = std::make_shared<ioc::EventDispatcher>();
    RoomListStateMachine m;
    std::vector<std::string> raised;

    // Listeners capture this, so a Bare has to stay where it was built.
    Bare() {
        m.dispatcher = dispatcher;
        // Walks the trigger values from 0 up to action_join_room. This relies on them being
        // consecutive with action_join_room last; a trigger added after it would go unrecorded.
        for (int i = 0; i <= static_cast<int>(T::action_join_room); ++i) {
            const std::string key(fsm::enumName(static_cast<T>(i)));
            dispatcher->addListener(key, [this, key](const ioc::Event& e) {
                // Adds the data to the event name, giving
                // "action_state_change_room_list=get_game_list" for a state,
                // "state_get_room_list=game 5" for a game and the bare name for anything else. The
                // ids are dereferenced unchecked, so games and rooms fired here need one.
                std::string entry = key;
                if (const auto* st = e.dataAs<S>()) {
                    entry += "=" + std::string(fsm::enumName(*st));
                } else if (const auto* g = e.dataAs<protocol::GameItem>()) {
                    entry += "=game " + *g->id;
                } else if (const auto* r = e.dataAs<protocol::RoomItem>()) {
                    entry += "=room " + *r->RoomID;
                }
                raised.push_back(entry);
            });
        }
    }
    // Two triggers carry data, a game and a room, and go through the methods that accept it; the
    // rest are fired by value.
    void fire(T trigger) {
        if (trigger == T::state_get_room_list) {
            m.GetRoomList(game(5, "Tien Len"));
        } else if (trigger == T::action_join_room) {
            m.JoinRoom(room("R1"));
        } else {
            m.StateFire(trigger);
        }
    }
    // Along the module's roads to `state`, then forgets what was raised.
    void reach(S state) {
        // A longer road repeats the shorter ones before it, so a change early in the table breaks
        // the later states too. The machine starts in initialize, which needs no step.
        const std::vector<std::pair<S, std::vector<T>>> roads{
            {S::initialize, {}},
            {S::get_game_list, {T::state_get_game_list}},
            {S::get_game_list_success, {T::state_get_game_list, T::state_get_game_list_success}},
            {S::room_list_ready,
             {T::state_get_game_list, T::state_get_game_list_success, T::state_ready}},
            {S::get_room_list,
             {T::state_get_game_list, T::state_get_game_list_success, T::state_ready,
              T::state_get_room_list}},
            {S::show_room_list,
             {T::state_get_game_list, T::state_get_game_list_success, T::state_ready,
              T::state_get_room_list, T::state_show_room_list}},
            {S::room_list_error,
             {T::state_get_game_list, T::state_get_game_list_success, T::state_ready,
              T::state_get_room_list, T::state_error}},
        };
        for (const auto& [s, road] : roads) {
            if (s == state) {
                for (T t : road) {
                    fire(t);
                }
            }
        }
        // A failed assertion leaves reach() but not the calling test, so the row's own checks
        // still run and report as well.
        ASSERT_EQ(m.States().state(), state);
        raised.clear();
    }
};

// An accepted trigger that enters a state raises the announcement first and the trigger's own
// event second. That holds for state_initialize too, which enters the same state again.
// action_join_room enters no state, so it raises its own event without an announcement.
TEST(RoomListMachineTable, StateAndTriggerGiveNextStateAndEntryEvents) {
    struct Row {
        S from;
        T trigger;
        S to;
        std::vector<std::string> raised;
    };
    const Row rows[] = {
        {S::initialize,
         T::state_initialize,
         S::initialize,
         {"action_state_change_room_list=initialize", "state_initialize"}},
        {S::initialize,
         T::state_get_game_list,
         S::get_game_list,
         {"action_state_change_room_list=get_game_list", "state_get_game_list"}},
        {S::get_game_list,
         T::state_get_game_list_success,
         S::get_game_list_success,
         {"action_state_change_room_list=get_game_list_success", "state_get_game_list_success"}},
        {S::get_game_list_success,
         T::state_ready,
         S::room_list_ready,
         {"action_state_change_room_list=room_list_ready", "state_ready"}},
        {S::room_list_ready,
         T::state_get_room_list,
         S::get_room_list,
         {"action_state_change_room_list=get_room_list", "state_get_room_list=game 5"}},
        {S::room_list_ready, T::action_join_room, S::room_list_ready, {"action_join_room=room R1"}},
        {S::get_room_list,
         T::state_show_room_list,
         S::show_room_list,
         {"action_state_change_room_list=show_room_list", "state_show_room_list"}},
        {S::get_room_list,
         T::state_error,
         S::room_list_error,
         {"action_state_change_room_list=room_list_error", "state_error"}},
        {S::show_room_list,
         T::state_ready,
         S::room_list_ready,
         {"action_state_change_room_list=room_list_ready", "state_ready"}},
        {S::room_list_error,
         T::state_ready,
         S::room_list_ready,
         {"action_state_change_room_list=room_list_ready", "state_ready"}},
        // Refused: the state stays, nothing is raised.
        {S::get_room_list, T::state_get_room_list, S::get_room_list, {}},
        {S::get_room_list, T::action_join_room, S::get_room_list, {}},
        {S::get_room_list, T::state_ready, S::get_room_list, {}},
        {S::room_list_ready, T::state_initialize, S::room_list_ready, {}},
        {S::get_game_list, T::state_get_room_list, S::get_game_list, {}},
        {S::initialize, T::action_join_room, S::initialize, {}},
        {S::room_list_error, T::state_error, S::room_list_error, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(fsm::enumName(row.from)) + " x " +
                     std::string(fsm::enumName(row.trigger)));
        Bare b;
        b.reach(row.from);
        b.fire(row.trigger);
        EXPECT_EQ(b.m.States().state(), row.to);
        // Compares the whole sequence, so a wrong order or an extra event fails.
        EXPECT_EQ(b.raised, row.raised);
    }
}

// Here the module's commands answer, and the last part of a fetch takes the machine through
// show_room_list to room_list_ready within one dispatch.
TEST(RoomListMachineTable, NestedFiringEndsReadyAndListenersSeeTheAnnouncedState) {
    RoomList t;
    t.ready();
    ASSERT_EQ(t.state(), S::room_list_ready);
    std::vector<std::pair<S, S>> seen;  // announced, read
    // Added after ready() so that the transitions of the setup are not recorded. Reading t.state()
    // inside the listener shows where the machine is at the moment of the announcement.
    t.d().addListener("action_state_change_room_list",
                      [&](const ioc::Event& e) { seen.emplace_back(*e.dataAs<S>(), t.state()); });
    t.machine()->GetRoomList(game(5, "Tien Len"));
    EXPECT_EQ(t.server->count(66), 1);
    t.d().dispatch(66, RoomList::part(R"([{"RoomID":"a","RoomType":5}])", "1"));
    EXPECT_EQ(t.state(), S::room_list_ready) << "one StateFire ends in room_list_ready";
    // Equal pairs mean the machine has moved before it announces, and has not yet moved on. If the
    // nested trigger ran ahead of the announcement, show_room_list would be paired with
    // room_list_ready.
    const std::vector<std::pair<S, S>> expected{{S::get_room_list, S::get_room_list},
                                                {S::show_room_list, S::show_room_list},
                                                {S::room_list_ready, S::room_list_ready}};
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace quorva::lobby::testing
