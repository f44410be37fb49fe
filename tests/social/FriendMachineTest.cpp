/*
 * Checks the friend state machine in two set-ups: alone on a dispatcher, where no command answers,
 * and inside the Friends fixture, where an operation runs through to its end. The first set-up
 * tries triggers against states and compares the resulting state and events with a hand-written
 * transition table, which also supplies the route to each start state. The fixture tests fire
 * operations, dispatch replies by hand and move time with Tick, then look at the state, the
 * requests counted and the recorded events.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "platform/net/Value.h"
#include "tests/social/FriendsFixture.h"

namespace quorva::social::testing {
namespace {

// A machine on a bare dispatcher: no command answers its entries, so it
// stays where each trigger leads.
struct Bare {
    std::shared_ptr<ioc::EventDispatcher> dispatcher = std::make_shared<ioc::EventDispatcher>();
    FriendStateMachine m;
    std::vector<std::string> heard;

    // The listeners capture this, so a Bare has to stay where it was built; a copy's dispatcher
    // would go on writing into the first object's list.
    Bare() {
        m.Dispatcher = dispatcher;
        for (const auto name : fsm::EnumNames<T>::value) {
            const std::string key(name);
            dispatcher->addListener(key, [this, key](const ioc::Event& e) {
                std::string entry = key;
                // The data decides the suffix, and a state is tried first: entering ready is heard
                // as action_state_change_friend=ready, a key as state_block_friend=k, other data
                // as state_error+data, and an event without data as its bare name.
                if (const auto* st = e.dataAs<S>()) {
                    entry += "=" + std::string(fsm::enumName(*st));
                } else if (auto text = e.text()) {
                    entry += "=" + std::string(*text);
                } else if (e.hasData()) {
                    entry += "+data";
                }
                heard.push_back(entry);
            });
        }
    }
    // Fires the trigger through the operation that carries its data.
    void fire(T t) {
        // The k and {} passed here come back in the entries the table test expects. Triggers left
        // out, such as state_ready and the deny-all pair, go bare through StateFire.
        static const std::map<T, std::function<void(FriendStateMachine&)>> ops{
            {T::state_search_user, [](auto& m) { m.SearchUser({}); }},
            {T::state_search_user_success, [](auto& m) { m.SearchUserSuccess({}); }},
            {T::state_get_message_list, [](auto& m) { m.GetChatMessage({}); }},
            {T::state_get_message_list_success, [](auto& m) { m.GetChatMessageSuccess("{}"); }},
            {T::state_send_friend_request, [](auto& m) { m.SendFriendRequest("k"); }},
            {T::state_send_friend_request_success, [](auto& m) { m.SendFriendRequestSuccess({}); }},
            {T::state_accept_friend_request, [](auto& m) { m.AcceptFriendRequest("k"); }},
            {T::state_accept_friend_request_success,
             [](auto& m) { m.AcceptFriendRequestSuccess({}); }},
            {T::state_deny_friend_request, [](auto& m) { m.DenyFriendRequest("k"); }},
            {T::state_deny_friend_request_success, [](auto& m) { m.DenyFriendRequestSuccess({}); }},
            {T::state_un_friend, [](auto& m) { m.UnFriend("k"); }},
            {T::state_un_friend_success, [](auto& m) { m.UnFriendSuccess({}); }},
            {T::state_block_friend, [](auto& m) { m.BlockFriend("k"); }},
            {T::state_block_friend_success, [](auto& m) { m.BlockFriendSuccess({}); }},
            {T::state_un_block_friend, [](auto& m) { m.UnBlockFriend("k"); }},
            {T::state_un_block_friend_success, [](auto& m) { m.UnBlockFriendSuccess({}); }},
            {T::state_error, [](auto& m) { m.Error({}); }},
        };
        const auto it = ops.find(t);
        if (it != ops.end()) {
            it->second(m);
        } else {
            m.StateFire(t);
        }
    }
};

// Converts by number, so T and S have to list their shared states in the same order. A name added
// to just one of them shifts the states after it.
S stateOf(T t) {
    return static_cast<S>(static_cast<int>(t));
}

// Where each state's permitted triggers lead, as the machine is meant to be.
const std::map<S, std::map<T, S>>& permitted() {
    static const std::map<S, std::map<T, S>> table = [] {
        std::map<S, std::map<T, S>> t;
        t[S::initialize] = {{T::state_initialize, S::initialize}, {T::state_ready, S::ready}};
        for (const T op :
             {T::state_get_friend_list, T::state_get_message_list, T::state_search_user,
              T::state_send_friend_request, T::state_accept_friend_request,
              T::state_deny_friend_request, T::state_un_friend, T::state_block_friend,
              T::state_un_block_friend, T::state_deny_all_friend_request}) {
            t[S::ready][op] = stateOf(op);
        }
        const std::pair<T, T> ops[] = {
            {T::state_search_user, T::state_search_user_success},
            {T::state_get_message_list, T::state_get_message_list_success},
            {T::state_send_friend_request, T::state_send_friend_request_success},
            {T::state_accept_friend_request, T::state_accept_friend_request_success},
            {T::state_deny_friend_request, T::state_deny_friend_request_success},
            {T::state_deny_all_friend_request, T::state_deny_all_friend_request_success},
            {T::state_un_friend, T::state_un_friend_success},
            {T::state_block_friend, T::state_block_friend_success},
            {T::state_un_block_friend, T::state_un_block_friend_success},
        };
        for (const auto& [op, success] : ops) {
            // While an operation waits, neither another operation nor state_ready is permitted.
            // From block_friend, for instance, the ways out are state_error and
            // state_block_friend_success, and the success state then leaves by state_ready.
            t[stateOf(op)] = {{T::state_error, S::error}, {success, stateOf(success)}};
            t[stateOf(success)] = {{T::state_ready, S::ready}};
        }
        // Nothing fires it; its list reply returns to ready, a lost one through error.
        t[S::get_friend_list] = {{T::state_ready, S::ready}, {T::state_error, S::error}};
        t[S::error] = {{T::state_ready, S::ready}};
        return t;
    }();
    return table;
}

// Form A announces a state without data; every other state with its trigger's data.
bool formA(S s) {
    // The table test asks this of the state a trigger leads to, so a new state entered without
    // data has to be added here.
    return s == S::initialize || s == S::ready || s == S::get_friend_list ||
           s == S::deny_all_friend_request || s == S::deny_all_friend_request_success;
}

// A trigger sequence from the start to the state.
std::vector<T> roadTo(S s) {
    if (s == S::initialize) {
        return {};
    }
    std::vector<T> road{T::state_ready};
    if (s == S::ready) {
        return road;
    }
    // A direct move from ready is preferred, which keeps roads short: block_friend gives
    // state_ready, state_block_friend.
    for (const auto& [from, moves] : permitted()) {
        for (const auto& [trigger, to] : moves) {
            if (to == s && from == S::ready) {
                road.push_back(trigger);
                return road;
            }
        }
    }
    // Other states extend the road to a predecessor: block_friend_success takes the road to
    // block_friend and adds its own trigger. The recursion ends because the predecessors found
    // here are one move from ready.
    for (const auto& [from, moves] : permitted()) {
        for (const auto& [trigger, to] : moves) {
            if (to == s && from != S::initialize) {
                auto before = roadTo(from);
                before.push_back(trigger);
                return before;
            }
        }
    }
    // A state the table has no move into gets a road that stops at ready, so the table test's
    // start-state assertion fails for it.
    return road;
}

TEST(FriendMachine, EveryStateAndTriggerIsPermittedOrDroppedAsTheTableSays) {
    for (std::size_t si = 0; si < fsm::EnumNames<S>::value.size(); ++si) {
        const S from = static_cast<S>(si);
        // The bound stops one short, so the last name of T is not fired as a trigger, though Bare
        // still listens for it.
        for (std::size_t ti = 0; ti + 1 < fsm::EnumNames<T>::value.size(); ++ti) {
            const T trigger = static_cast<T>(ti);
            SCOPED_TRACE(std::string(fsm::enumName(from)) + " x " +
                         std::string(fsm::enumName(trigger)));
            Bare b;
            for (const T step : roadTo(from)) {
                b.fire(step);
            }
            ASSERT_EQ(b.m.States().state(), from);
            b.heard.clear();
            b.fire(trigger);
            // The conditional yields a temporary map; binding it to a reference keeps it alive to
            // the end of this pass, so the iterator taken from it stays valid.
            const auto& moves = permitted().count(from) ? permitted().at(from) : std::map<T, S>{};
            const auto it = moves.find(trigger);
            if (it == moves.end()) {
                // A refused trigger must leave no trace: no move, and not even an event with its
                // own name.
                EXPECT_EQ(b.m.States().state(), from);
                EXPECT_TRUE(b.heard.empty());
                continue;
            }
            const S to = it->second;
            EXPECT_EQ(b.m.States().state(), to);
            const std::string name(fsm::enumName(trigger));
            std::string second = name;
            // The suffix mirrors what fire passed in. From ready, state_block_friend should be
            // heard as action_state_change_friend=block_friend, then state_block_friend=k: the new
            // state first, the trigger second.
            if (!formA(to)) {
                const bool keyed =
                    name == "state_send_friend_request" || name == "state_accept_friend_request" ||
                    name == "state_deny_friend_request" || name == "state_un_friend" ||
                    name == "state_block_friend" || name == "state_un_block_friend";
                second += keyed                                          ? "=k"
                          : trigger == T::state_get_message_list_success ? "={}"
                                                                         : "+data";
            }
            EXPECT_EQ(b.heard,
                      (std::vector<std::string>{
                          "action_state_change_friend=" + std::string(fsm::enumName(to)), second}));
        }
    }
}

TEST(FriendMachine, ADataTriggerFiredBareStillReachesItsCommandAndNeverStrands) {
    Friends t;
    t.ready(Friends::standard());
    // StateFire leaves out the key that BlockFriend would carry. The table has no direct move from
    // block_friend to ready, so ending in ready means the machine went on through another state by
    // itself.
    t.sm()->StateFire(T::state_block_friend);
    EXPECT_EQ(t.server->count(59), 0) << "no key, nothing sent";
    EXPECT_EQ(t.state(), S::ready);
    EXPECT_EQ(t.count("quick_message=<color=red>The server's answer could not be read.</color>"),
              1);
}

TEST(FriendMachine, DenyAllOperationsHaveNoEffect) {
    Bare b;
    b.m.StateFire(T::state_ready);
    b.heard.clear();
    // These methods move nothing, although the table permits state_deny_all_friend_request from
    // ready. That is why the other tests drive deny-all through StateFire.
    b.m.DenyAllFriendRequest();
    b.m.DenyAllFriendRequestSuccess();
    EXPECT_EQ(b.m.States().state(), S::ready);
    EXPECT_TRUE(b.heard.empty());
}

TEST(FriendMachine, StartAndAcceptGoOutInThePinnedOrder) {
    Friends t;
    t.start();
    EXPECT_EQ(t.server->count(55), 1);
    t.d().dispatch(55, reply(55, {{35, Value(jsonOf(Friends::standard()))}}));
    const std::vector<std::string> road{"action_state_change_friend=initialize", "state_initialize",
                                        "action_state_change_friend=ready", "state_ready"};
    std::vector<std::string> seen;
    for (const auto& e : t.events) {
        if (e.starts_with("action_") || e.starts_with("state_")) {
            seen.push_back(e);
        }
    }
    EXPECT_EQ(seen, road);

    t.events.clear();
    std::vector<std::string> atSuccess;
    // Samples the moment of the success event: the machine is already back in ready and entry 2
    // already has status 1, so a listener to that event finds the finished list.
    t.d().addListener("state_accept_friend_request_success", [&](const ioc::Event&) {
        atSuccess.push_back(std::string(fsm::enumName(t.state())));
        atSuccess.push_back(t.entries().back());
    });
    t.sm()->AcceptFriendRequest("b");
    ASSERT_EQ(t.server->count(58), 1);
    t.d().dispatch(58,
                   reply(58, {{35, Value(jsonOf(friendItem("2", Status::ACCEPTED, "b", "me")))}}));
    EXPECT_EQ(atSuccess, (std::vector<std::string>{"ready", "2:1"}));
    std::vector<std::string> states;
    for (const auto& e : t.events) {
        if (e.starts_with("action_state_change_friend")) {
            states.push_back(e.substr(e.find('=') + 1));
        }
    }
    EXPECT_EQ(states, (std::vector<std::string>{"accept_friend_request",
                                                "accept_friend_request_success", "ready"}));

    // A second operation while one waits sends nothing.
    t.sm()->BlockFriend("a");
    t.sm()->SearchUser(protocol::SearchItem{});
    EXPECT_EQ(t.server->count(59), 1);
    EXPECT_EQ(t.server->count(46), 0);
    EXPECT_EQ(t.state(), S::block_friend);
}

TEST(FriendMachine, NoReplyEndsInTheRedToastAndALateReplyChangesNothing) {
    struct Row {
        const char* name;
        std::function<void(Friends&)> start;
        S waiting;
        std::uint8_t code;
    };
    const Row rows[] = {
        {"block", [](Friends& t) { t.sm()->BlockFriend("a"); }, S::block_friend, 59},
        {"search", [](Friends& t) { t.sm()->SearchUser({}); }, S::search_user, 46},
        {"deny all", [](Friends& t) { t.sm()->StateFire(T::state_deny_all_friend_request); },
         S::deny_all_friend_request, 64},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Friends t;
        t.ready(Friends::standard());
        row.start(t);
        ASSERT_EQ(t.state(), row.waiting);
        // Tick takes absolute time, and the first one after the start opens the wait: 100.0 sets
        // the base, 114.9 is still inside, and 115.0, exactly 15.0 later, ends it.
        t.machine().Tick(100.0);
        t.machine().Tick(114.9);
        EXPECT_EQ(t.state(), row.waiting);
        t.machine().Tick(115.0);
        EXPECT_EQ(t.state(), S::ready);
        EXPECT_EQ(t.count("quick_message=<color=red>No answer from server.</color>"), 1);
        const auto before = t.entries();
        // This reply carries a usable blocked item under the operation's own code. Once the wait
        // is over, it must neither touch the list nor move the machine out of ready.
        t.d().dispatch(
            row.code,
            reply(row.code, {{35, Value(jsonOf(friendItem("9", Status::BLOCKED, "me", "a")))}}));
        EXPECT_EQ(t.entries(), before);
        EXPECT_EQ(t.state(), S::ready);
    }
    // The list request waits too, behind the overlay, and comes back to ready
    // without the machine's error; the overlay goes with it.
    Friends t;
    t.start();
    ASSERT_EQ(t.count("prefab_add=WaitingPrefab"), 1);
    // The same limit applies to the list request: 1.0 opens the wait and 16.0 closes it.
    t.machine().Tick(1.0);
    t.machine().Tick(16.0);
    EXPECT_EQ(t.state(), S::ready);
    EXPECT_EQ(t.count("quick_message=<color=red>No answer from server.</color>"), 1);
    EXPECT_EQ(t.count("prefab_remove=WaitingPrefab"), 1);
}

}  // namespace
}  // namespace quorva::social::testing
