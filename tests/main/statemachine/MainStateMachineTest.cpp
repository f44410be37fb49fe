/*
 * Checks which triggers the main state machine accepts in which state and what it dispatches on
 * the way. A wrapper builds the machine in a chosen state and notes the keys it dispatches as
 * text, so a test can compare the complete sequence. Most cases are table rows: a start state, one
 * call, the state reached and the keys heard. The later tests fire a trigger while another is
 * still being handled, first from a listener and then from a command bound in a real context.
 */
#include "main/statemachine/MainStateMachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ioc/Command.h"
#include "platform/ioc/Context.h"
#include "platform/log/Log.h"

namespace quorva::main {
namespace {

using S = common::MainStates;
using T = common::MainTrigger;

// Every key the machine may dispatch, noted in order as "key[=data]".
class Machine {
  public:
    explicit Machine(S initial) : machine_(std::make_shared<MainStateMachine>(initial)) {
        machine_->dispatcher = dispatcher;
        std::vector<ioc::EventKey> keys{30, 69, "context_add", "context_load_default"};
        // Listening under the name of each trigger as well means that an unexpected dispatch shows
        // up as an extra entry instead of going unnoticed. The state-change announcement is heard
        // this way too.
        for (const auto& name : fsm::EnumNames<T>::value) {
            keys.emplace_back(std::string(name));
        }
        for (const auto& key : keys) {
            // The key is copied because the loop's own is gone when the event comes. The listener
            // also holds this, so a Machine must stay where it was built.
            dispatcher->addListener(key, [this, key](const ioc::Event& e) {
                heard.push_back(key.toString() + describe(e));
            });
        }
    }

    MainStateMachine& operator*() { return *machine_; }
    MainStateMachine* operator->() { return machine_.get(); }

    std::shared_ptr<ioc::EventDispatcher> dispatcher = std::make_shared<ioc::EventDispatcher>();
    std::vector<std::string> heard;

  private:
    // Turns an event's data into "=text" for comparison. A load item is shown by its ContextId and
    // a password item by its new password, so their other fields are not checked by these tests.
    static std::string describe(const ioc::Event& e) {
        if (const auto* state = e.dataAs<S>()) {
            return "=" + fsm::describe(*state);
        }
        if (auto text = e.text()) {
            return "=" + std::string(*text);
        }
        if (const auto* item = e.dataAs<common::LoadModuleItem>()) {
            return "=" + item->ContextId;
        }
        if (const auto* item = e.dataAs<protocol::PasswordItem>()) {
            return "=" + item->Password_New.value_or("");
        }
        // Data of an unforeseen type becomes "=?", which keeps it apart from an event without data
        // and makes a row that did not expect it fail.
        return e.hasData() ? "=?" : "";
    }

    std::shared_ptr<MainStateMachine> machine_;
};

using Fire = std::function<void(MainStateMachine&)>;
// The trigger is captured by value, since the returned function is called long after this one has
// ended.
Fire fire(T trigger) {
    return [trigger](MainStateMachine& m) { m.StateFire(trigger); };
}

const std::string kChange = "action_state_change=";

TEST(MainStateMachine, EntriesAnnounceTheStateThenNameItsWork) {
    struct Row {
        const char* name;
        S from;
        Fire action;
        S to;
        std::vector<std::string> heard;
    };
    // A normal entry is heard as two keys, the announcement with the new state and then the
    // state's work. Some states have only one of the two, and a re-entry may have neither, so rows
    // list exactly what is heard. An empty list with an unchanged state covers both an unhandled
    // trigger and a silent re-entry.
    const Row rows[] = {
        {"start re-enters initialize",
         S::initialize,
         fire(T::state_initialize),
         S::initialize,
         {kChange + "initialize", "state_initialize"}},
        {"ready announces itself only",
         S::load_module_list,
         fire(T::state_ready),
         S::ready,
         {kChange + "ready"}},
        {"module loading re-enters ready silently",
         S::ready,
         [](MainStateMachine& m) {
             // Only the third value, the ContextId, comes back in the noted text, hence
             // "context_add=RoomListModule".
             m.LoadContext({31, "room-list", "RoomListModule", {}});
         },
         S::ready,
         {"context_add=RoomListModule"}},
        {"registration announces itself with its text",
         S::login,
         [](MainStateMachine& m) { m.LoadRegisterUserModule("register"); },
         S::register_,
         {kChange + "register", "state_register=register"}},
        {"user name waiting names its work only",
         S::update_username,
         [](MainStateMachine& m) { m.UpdateUserName("ann"); },
         S::update_username_waiting,
         {"state_update_username_waiting=ann"}},
        {"failed configuration only announces",
         S::load_config,
         fire(T::state_load_config_fail),
         S::load_config_fail,
         {kChange + "load_config_fail"}},
        {"login while in login is unhandled", S::login, fire(T::state_login), S::login, {}},
        {"disconnect action in connect_success",
         S::connect_success,
         fire(T::action_disconnect),
         S::connect_success,
         {"action_disconnect"}},
        {"disconnect action in ready is unhandled",
         S::ready,
         fire(T::action_disconnect),
         S::ready,
         {}},
        {"profile update re-enters ready with nothing",
         S::ready,
         fire(T::action_update_profile),
         S::ready,
         {}},
        {"late connect success after a failure",
         S::connect_fail,
         fire(T::state_connect_success),
         S::connect_success,
         {kChange + "connect_success", "state_connect_success"}},
        {"login action sends the login",
         S::login,
         [](MainStateMachine& m) { m.ActionFire(T::action_login); },
         S::login,
         {"30"}},
        {"login action during social sign-in",
         S::login_social,
         fire(T::action_login),
         S::login_social,
         {"30"}},
        {"coin log in ready", S::ready, fire(T::action_user_log), S::ready, {"69"}},
        {"profile request in ready",
         S::ready,
         [](MainStateMachine& m) { m.GetUserProfile("u1"); },
         S::ready,
         {"action_user_info=u1"}},
        {"coin request in ready",
         S::ready,
         [](MainStateMachine& m) { m.GetUserCoin("u2"); },
         S::ready,
         {"action_user_coin=u2"}},
        {"password change in ready",
         S::ready,
         [](MainStateMachine& m) {
             // The old password is sent along but not shown in the noted text; only "new" is
             // compared.
             m.UpdatePassword({"old", "new"});
         },
         S::ready,
         {"action_update_password=new"}},
        {"profile request outside ready sends nothing",
         S::login,
         [](MainStateMachine& m) { m.GetUserProfile("u1"); },
         S::login,
         {}},
        {"module loading outside the loading states",
         S::connect,
         [](MainStateMachine& m) {
             m.LoadContext({31, "room-list", "RoomListModule", {}});
         },
         S::connect,
         {}},
        {"start modules after login",
         S::login_success,
         fire(T::action_load_default_context),
         S::login_success,
         {"context_load_default"}},
        {"module list accepted",
         S::load_module_list,
         fire(T::state_login),
         S::login,
         {kChange + "login", "state_login"}},
        {"login sent",
         S::login,
         fire(T::state_login_waiting),
         S::login_waiting,
         {kChange + "login_waiting", "state_login_waiting"}},
        {"back from registration",
         S::register_,
         fire(T::state_login),
         S::login,
         {kChange + "login", "state_login"}},
        {"restart from disconnected",
         S::disconnected,
         fire(T::state_initialize),
         S::initialize,
         {kChange + "initialize", "state_initialize"}},
        {"user name accepted",
         S::update_username_waiting,
         fire(T::state_update_username_success),
         S::update_username_success,
         {kChange + "update_username_success", "state_update_username_success"}},
        {"reconnect action is accepted nowhere",
         S::disconnected,
         fire(T::action_reconnect),
         S::disconnected,
         {}},
        {"error accepts nothing", S::error, fire(T::state_initialize), S::error, {}},
        {"argument trigger fired bare re-enters without its action",
         S::ready,
         fire(T::action_load_context),
         S::ready,
         {}},
    };
    for (const auto& row : rows) {
        // The machine is built directly in the row's start state, without travelling there, so the
        // noted keys begin empty and hold only what the action caused.
        Machine m(row.from);
        row.action(*m);
        EXPECT_EQ(m->States().state(), row.to) << row.name;
        EXPECT_TRUE(m->IsState(row.to)) << row.name;
        // The whole list is compared, so a missing, extra or reordered key fails the row.
        EXPECT_EQ(m.heard, row.heard) << row.name;
    }
}

TEST(MainStateMachine, DisconnectionIsAcceptedFromLoadConfigAndFromConnectToLogoutSuccess) {
    // Goes through the states by number, which relies on error being the last one and on the
    // numbers running from 0 without gaps. A state added after error would not be tested.
    for (int i = 0; i <= static_cast<int>(S::error); ++i) {
        const auto from = static_cast<S>(i);
        // The range follows the order of the enumeration. A state inserted between connect and
        // logout_success is therefore expected to accept the trigger without any change here.
        const bool accepted =
            from == S::load_config || (from >= S::connect && from <= S::logout_success);
        Machine m(from);
        m->StateFire(T::state_disconnected);
        if (accepted) {
            EXPECT_EQ(m->States().state(), S::disconnected) << fsm::describe(from);
            EXPECT_EQ(m.heard,
                      (std::vector<std::string>{kChange + "disconnected", "state_disconnected"}))
                << fsm::describe(from);
        } else {
            // A refused trigger must leave no trace: the state stays and not even an announcement
            // is heard.
            EXPECT_EQ(m->States().state(), from) << fsm::describe(from);
            EXPECT_TRUE(m.heard.empty()) << fsm::describe(from);
        }
    }
}

TEST(MainStateMachine, UnhandledTriggersAreLoggedAndChangeNothing) {
    std::vector<std::string> lines;
    // Set before the machine is built, so that lines logged during its construction are caught as
    // well. The sink writes to a local vector.
    log::setSink([&](log::Level, std::string_view line) { lines.emplace_back(line); });
    Machine m(S::ready);
    m->StateFire(T::state_login);
    m->ActionFire(T::event_register_module);
    // The sink has to be taken out before the vector goes out of scope, or later log lines would
    // be written to a destroyed object.
    log::setSink({});
    EXPECT_EQ(m->States().state(), S::ready);
    EXPECT_TRUE(m.heard.empty());
    // The line for StateFire names the trigger, while the one for ActionFire names only the state.
    // A refused action can therefore be recognised by its UnhandledTrigger line alone.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "MainStateMachine",
                         "MainStateMachine:: StateFire  Current State:: ready trigger To:: "
                         "state_login",
                         "UnhandledTrigger: State: ready, Trigger: state_login",
                         "MainStateMachine:: ActionFire current State:: ready",
                         "UnhandledTrigger: State: ready, Trigger: event_register_module",
                     }));
}

// A screen that fires the next trigger from inside the state-change event:
// the state's work must still run once, for the state it belongs to.
TEST(MainStateMachine, AListenerFiringInsideTheAnnouncementRunsEachStateWorkOnce) {
    struct Row {
        const char* name;
        S from;
        Fire action;
        S on;  // the announcement that fires
        Fire reaction;
        S to;
        std::vector<std::string> heard;
    };
    // In the first row connect_waiting is announced and the listener fires state_connect_success
    // at once. That transition runs to its end inside the announcement. Back in the outer call the
    // machine has moved on, so state_connect_waiting is not dispatched. In the second row the
    // state is initialize before and after, so comparing states could not tell that the work was
    // already done. In the last row the nested login action sends only "30", so the work of
    // login_social is still due and follows.
    const Row rows[] = {
        {"moves on",
         S::connect_waiting,
         fire(T::state_connect_waiting),
         S::connect_waiting,
         fire(T::state_connect_success),
         S::connect_success,
         {kChange + "connect_waiting", kChange + "connect_success", "state_connect_success"}},
        {"re-enters the same state",
         S::initialize,
         fire(T::state_initialize),
         S::initialize,
         fire(T::state_initialize),
         S::initialize,
         {kChange + "initialize", kChange + "initialize", "state_initialize"}},
        {"leaves registration",
         S::login,
         [](MainStateMachine& m) { m.LoadRegisterUserModule("forget_password"); },
         S::register_,
         fire(T::state_login),
         S::login,
         {kChange + "register", kChange + "login", "state_login"}},
        {"re-enters without an announcement",
         S::login,
         fire(T::state_login_social),
         S::login_social,
         fire(T::action_login),
         S::login_social,
         {kChange + "login_social", "30", "state_login_social"}},
    };
    for (const auto& row : rows) {
        // The first row names connect_waiting as its start, but the machine is built in connect,
        // so that firing state_connect_waiting is a real transition into that state.
        Machine m(row.from == S::connect_waiting ? S::connect : row.from);
        bool fired = false;
        // Added after the wrapper's own listeners, so the announcement is noted before anything
        // the reaction causes.
        m.dispatcher->addListener("action_state_change", [&](const ioc::Event& e) {
            // The reaction may run only once. In the row that re-enters initialize the nested
            // announcement matches again, and without the flag it would fire without end.
            if (!fired && *e.dataAs<S>() == row.on) {
                fired = true;
                row.reaction(*m);
            }
        });
        row.action(*m);
        EXPECT_EQ(m->States().state(), row.to) << row.name;
        EXPECT_EQ(m.heard, row.heard) << row.name;
    }
}

// Work commands that fire the next trigger run nested, in order, within the
// first call.
struct InitializeWork : ioc::Command {
    std::shared_ptr<common::IMainStateMachine> machine;
    void inject(ioc::Injector& injector) { machine = injector.get<common::IMainStateMachine>(); }
    // Runs while state_initialize is still being dispatched, so the machine must accept a trigger
    // from inside its own transition.
    void execute() override { machine->StateFire(T::state_load_config); }
};

TEST(MainStateMachine, WorkCommandsContinueTheRoadSynchronously) {
    auto tree = std::make_shared<ioc::ContextTree>();
    ioc::Context context(tree);
    context.start();
    // The binding must be a singleton: the command gets its machine from the injector, and with a
    // second instance its trigger would not move the one being tested.
    context.injector().bindSingleton<common::IMainStateMachine, MainStateMachine>();
    context.commandBinder().bind<InitializeWork>("state_initialize");
    auto machine = context.injector().get<common::IMainStateMachine>();
    std::vector<std::string> heard;
    for (const char* key : {"action_state_change", "state_initialize", "state_load_config"}) {
        context.dispatcher().addListener(key, [&heard, key] { heard.emplace_back(key); });
    }

    // One call and no frame: initialize is announced, its work key starts the command, and the
    // command fires state_load_config, which is announced and dispatches its own work key. Only
    // then do the listeners of state_initialize get their turn, so that key is heard last.
    machine->StateFire(T::state_initialize);

    // The work command runs before the listeners of its key, so the nested
    // transition is heard first.
    EXPECT_TRUE(machine->IsState(S::load_config));
    EXPECT_EQ(heard, (std::vector<std::string>{"action_state_change", "action_state_change",
                                               "state_load_config", "state_initialize"}));
}

}  // namespace
}  // namespace quorva::main
