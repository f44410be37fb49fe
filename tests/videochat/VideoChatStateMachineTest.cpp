/*
 * Checks the stage machine by itself, over a dispatcher that notes what it announces.
 * InitializeState places the machine in the stage for a server number; after that StateFire, or a
 * method that also carries data, fires a trigger. A trigger that changes the stage is announced as
 * a state change and then under its own name, an action under its name alone, and a refused one
 * leaves just a log line. Until InitializeState has run there is no machine, and triggers are
 * logged and ignored. The table test relies on standIn to reach each starting state and clear the
 * notes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "tests/common/rooms/RoomsFixture.h"
#include "videochat/statemachine/VideoChatStateMachine.h"

namespace quorva::videochat {
namespace {

using S = VideoChatStates;
using T = VideoChatTrigger;

// The machine over a plain dispatcher; every trigger name and the state
// change are noted in order, "name=state" for the state change.
struct Machine {
    std::shared_ptr<ioc::EventDispatcher> dispatcher = std::make_shared<ioc::EventDispatcher>();
    VideoChatStateMachine sm;
    std::vector<std::string> heard;

    // The listeners keep this, so a Machine must stay where it was built and is passed by
    // reference.
    Machine() {
        sm.Dispatcher = dispatcher;
        dispatcher->addListener(VideoChatStateEvent::STATE_CHANGE.key(), [this](
                                                                             const ioc::Event& e) {
            heard.push_back("action_state_change=" + std::string(fsm::enumName(*e.dataAs<S>())));
        });
        for (const auto name : fsm::EnumNames<T>::value) {
            // This name is in the trigger list too, but the listener above already notes it with
            // its state; a second listener would record each change twice.
            if (name == "action_state_change") {
                continue;
            }
            dispatcher->addListener(name, [this, name] { heard.emplace_back(name); });
        }
    }
    // Needs InitializeState first: States() is null until then.
    S state() { return sm.States()->state(); }
};

// A fresh machine of the right table standing in `state`.
void standIn(Machine& m, S state) {
    // Indexed by the enum's numeric value, so reordering VideoChatStates needs this table changed
    // with it. For example, webcam_waiting has index 6, which holds server number 2, and
    // webcam_stop_success has index 5, which holds 4. A -1 sends the state to the walk below.
    static constexpr std::int32_t server[] = {0, 1, -1, 3, -1, 4, 2, -1};
    const auto n = server[static_cast<int>(state)];
    if (n >= 0) {
        m.sm.InitializeState(n);
    } else {
        // webcam_start, webcam_stop and error have no server number: walk there.
        struct Walk {
            S target;
            std::int32_t from;
            T via;
        };
        // error takes two steps: from waiting to webcam_start by the start, then state_error
        // further down, which webcam_start takes.
        static constexpr Walk walks[] = {{S::webcam_start, 1, T::state_webcam_start},
                                         {S::webcam_stop, 3, T::state_webcam_stop},
                                         {S::error, 1, T::state_webcam_start}};
        for (const auto& w : walks) {
            if (w.target == state) {
                m.sm.InitializeState(w.from);
                if (w.via == T::state_webcam_start) {
                    m.sm.StartWebcam({});
                } else {
                    m.sm.StateFire(w.via);
                }
                if (state == S::error) {
                    m.sm.StateFire(T::state_error);
                }
            }
        }
    }
    // A failed ASSERT returns from this helper alone; the calling test goes on. On success the
    // notes of the walk are cleared, so the caller hears just the trigger under test.
    ASSERT_EQ(m.state(), state);
    m.heard.clear();
}

TEST(VideoChatStateMachine, TheServersNumberingBuildsAMachineThatDispatchesNothing) {
    struct Row {
        std::int32_t server;
        S state;
    };
    // The numbers follow the server's order, not the enum's: 2 is webcam_waiting and 4 is
    // webcam_stop_success. Numbers with no stage of their own, here 5, 9 and -1, fall back to
    // initialize.
    for (const Row& row : {Row{0, S::initialize}, Row{1, S::waiting}, Row{2, S::webcam_waiting},
                           Row{3, S::webcam_start_success}, Row{4, S::webcam_stop_success},
                           Row{5, S::initialize}, Row{9, S::initialize}, Row{-1, S::initialize}}) {
        SCOPED_TRACE(row.server);
        Machine m;
        m.sm.InitializeState(row.server);
        ASSERT_NE(m.sm.States(), nullptr);
        EXPECT_EQ(m.state(), row.state);
        // Taking over the server's stage is a placement and not a transition, so no listener may
        // be called for it.
        EXPECT_TRUE(m.heard.empty());
    }
}

// (state, trigger) -> state and what was dispatched, in order. A trigger the
// state does not take changes nothing and dispatches nothing.
TEST(VideoChatStateMachine, EachStateTakesItsTriggersAndRefusesTheRest) {
    struct Row {
        S from;
        T trigger;
        S to;
        std::vector<std::string> heard;
    };
    const std::vector<std::string> none;
    // What a taken state trigger leaves: the state change first, then the trigger's own name.
    // Commands listening to the trigger therefore run after the change is announced.
    auto changed = [](const char* state, const char* trigger) {
        return std::vector<std::string>{std::string("action_state_change=") + state, trigger};
    };
    const std::vector<std::string> hand{"action_raise_drop_hand"};
    const std::vector<std::string> mc{"action_update_mc_user"};
    // Rows with hand or mc keep the state and dispatch the action's name alone; error refuses both
    // actions. Some refusals settle the order of events and replies: webcam_start_success does not
    // take a second state_webcam_success, and webcam_stop does not take state_waiting but first
    // needs state_webcam_stop_success.
    const Row rows[] = {
        {S::initialize, T::state_waiting, S::waiting, changed("waiting", "state_waiting")},
        {S::initialize, T::action_raise_drop_hand, S::initialize, none},
        {S::initialize, T::state_webcam_success, S::initialize, none},
        {S::waiting, T::state_webcam_waiting, S::webcam_waiting,
         changed("webcam_waiting", "state_webcam_waiting")},
        {S::waiting, T::state_webcam_success, S::webcam_start_success,
         changed("webcam_start_success", "state_webcam_success")},
        {S::waiting, T::state_webcam_start, S::webcam_start,
         changed("webcam_start", "state_webcam_start")},
        {S::waiting, T::state_waiting, S::waiting, none},
        {S::waiting, T::action_raise_drop_hand, S::waiting, hand},
        {S::waiting, T::action_update_mc_user, S::waiting, mc},
        {S::waiting, T::action_update_webcam, S::waiting, none},
        {S::waiting, T::action_gift_to_singer, S::waiting, none},
        {S::waiting, T::state_webcam_stop, S::waiting, none},
        {S::webcam_start, T::state_error, S::error, changed("error", "state_error")},
        {S::webcam_start, T::state_webcam_success, S::webcam_start_success,
         changed("webcam_start_success", "state_webcam_success")},
        {S::webcam_start, T::state_waiting, S::webcam_start, none},
        {S::webcam_start, T::action_raise_drop_hand, S::webcam_start, hand},
        {S::webcam_start_success, T::state_webcam_stop, S::webcam_stop,
         changed("webcam_stop", "state_webcam_stop")},
        {S::webcam_start_success, T::state_webcam_stop_success, S::webcam_stop_success,
         changed("webcam_stop_success", "state_webcam_stop_success")},
        {S::webcam_start_success, T::state_webcam_success, S::webcam_start_success, none},
        {S::webcam_start_success, T::state_waiting, S::webcam_start_success, none},
        {S::webcam_start_success,
         T::action_update_webcam,
         S::webcam_start_success,
         {"action_update_webcam"}},
        {S::webcam_start_success,
         T::action_gift_to_singer,
         S::webcam_start_success,
         {"action_gift_to_singer"}},
        {S::webcam_start_success,
         T::action_update_webcam_success,
         S::webcam_start_success,
         {"action_update_webcam_success"}},
        {S::webcam_start_success, T::action_update_mc_user, S::webcam_start_success, mc},
        {S::webcam_stop, T::state_webcam_stop_success, S::webcam_stop_success,
         changed("webcam_stop_success", "state_webcam_stop_success")},
        {S::webcam_stop, T::state_waiting, S::webcam_stop, none},
        {S::webcam_stop, T::action_raise_drop_hand, S::webcam_stop, hand},
        {S::webcam_stop_success, T::state_waiting, S::waiting, changed("waiting", "state_waiting")},
        {S::webcam_stop_success, T::state_webcam_waiting, S::webcam_waiting,
         changed("webcam_waiting", "state_webcam_waiting")},
        {S::webcam_stop_success, T::state_webcam_success, S::webcam_stop_success, none},
        {S::webcam_stop_success, T::action_update_mc_user, S::webcam_stop_success, mc},
        {S::webcam_waiting, T::state_webcam_success, S::webcam_start_success,
         changed("webcam_start_success", "state_webcam_success")},
        {S::webcam_waiting, T::state_waiting, S::waiting, changed("waiting", "state_waiting")},
        {S::webcam_waiting, T::state_webcam_stop, S::webcam_waiting, none},
        {S::webcam_waiting, T::state_webcam_start, S::webcam_start,
         changed("webcam_start", "state_webcam_start")},
        {S::webcam_waiting, T::action_raise_drop_hand, S::webcam_waiting, hand},
        {S::error, T::state_waiting, S::waiting, changed("waiting", "state_waiting")},
        {S::error, T::action_raise_drop_hand, S::error, none},
        {S::error, T::action_update_mc_user, S::error, none},
        {S::error, T::state_webcam_success, S::error, none},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(fsm::enumName(row.from)) + " + " +
                     std::string(fsm::enumName(row.trigger)));
        Machine m;
        standIn(m, row.from);
        // The four triggers that carry data are fired through the methods that take it; the rest
        // go through StateFire. A new trigger with data needs a case here.
        switch (row.trigger) {
            case T::state_webcam_start:
                m.sm.StartWebcam({});
                break;
            case T::action_update_mc_user:
                m.sm.UpdateMcUser("Kai");
                break;
            case T::action_update_webcam:
                m.sm.UpdateWebcam({});
                break;
            case T::action_gift_to_singer:
                m.sm.GiftToSinger({});
                break;
            default:
                m.sm.StateFire(row.trigger);
        }
        EXPECT_EQ(m.state(), row.to);
        EXPECT_EQ(m.heard, row.heard);
    }
}

// The data the action carries reaches its command's event; the start by a
// camera is announced as a state change first.
TEST(VideoChatStateMachine, ParameterTriggersPassTheirDataOn) {
    Machine m;
    m.sm.InitializeState(1);
    std::vector<std::string> data;
    m.dispatcher->addListener(VideoChatTriggerEvent::WEBCAM_START,
                              [&](const protocol::videochat::WebcamItem& item) {
                                  data.push_back("start video " + std::to_string(item.Video));
                              });
    m.dispatcher->addListener(VideoChatTriggerEvent::UPDATE_MC_USER,
                              [&](const std::string& name) { data.push_back("mc " + name); });
    // The host update leaves the machine in waiting, so the start that follows is still taken from
    // there.
    m.sm.UpdateMcUser("Kai");
    protocol::videochat::WebcamItem camera;
    camera.Video = true;
    m.sm.StartWebcam(camera);
    EXPECT_EQ(data, (std::vector<std::string>{"mc Kai", "start video 1"}));
    EXPECT_EQ(m.heard,
              (std::vector<std::string>{"action_update_mc_user", "action_state_change=webcam_start",
                                        "state_webcam_start"}));
}

// Entering initialize by its trigger runs its command, which fires
// state_waiting from inside the first transition: the machine ends in waiting.
TEST(VideoChatStateMachine, TheInitializeCommandMovesOnToWaitingFromInsideTheEntry) {
    Machine m;
    // Placing the machine in initialize dispatches nothing, so the command does not run until
    // state_initialize is fired from that same state.
    m.sm.InitializeState(0);
    // The nested fire needs the outer transition to have set its state already, because
    // state_waiting is taken from initialize; and the outer one must not write its state again
    // afterwards, or the machine would not end in waiting.
    m.dispatcher->addListener("state_initialize", [&] { m.sm.StateFire(T::state_waiting); });
    m.sm.StateFire(T::state_initialize);
    EXPECT_EQ(m.state(), S::waiting);
    EXPECT_EQ(m.heard,
              (std::vector<std::string>{"action_state_change=initialize", "state_initialize",
                                        "action_state_change=waiting", "state_waiting"}));
}

// Before the first status reply there is no machine: every operation is
// ignored with a line naming its trigger. A refused trigger is an information line.
TEST(VideoChatStateMachine, TriggersBeforeTheFirstStatusAndRefusedOnesOnlyLog) {
    common::testing::Logged logged;
    Machine m;
    // One plain trigger and one with data, since they enter by different methods and both must
    // cope without a machine.
    m.sm.StateFire(T::state_webcam_success);
    m.sm.GiftToSinger({});
    // Ignored triggers must not build a machine; state() cannot be used here, as it reads through
    // this null pointer.
    EXPECT_EQ(m.sm.States(), nullptr);
    EXPECT_TRUE(m.heard.empty());
    EXPECT_TRUE(logged.has(log::Level::Info, "no stage yet, state_webcam_success ignored"));
    EXPECT_TRUE(logged.has(log::Level::Info, "no stage yet, action_gift_to_singer ignored"));

    m.sm.InitializeState(1);
    // waiting does not take this trigger. The refusal is logged with the state and the trigger and
    // reaches no listener.
    m.sm.StateFire(T::state_webcam_stop);
    EXPECT_TRUE(logged.has(log::Level::Info,
                           "VideoChatStateMachine OnUnhandledTrigger CurrentState:: waiting "
                           "trigger:: state_webcam_stop state:: waiting"));
    EXPECT_TRUE(m.heard.empty());
}

}  // namespace
}  // namespace quorva::videochat
