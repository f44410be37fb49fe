/*
 * Drives the registration state machine through the Register fixture and checks the state it rests
 * in, the order of the events it dispatches, how many requests 71, 72 and 73 reach the fixture's
 * server, and whether a refusal was logged. The text given to the fixture picks the form on
 * opening. After that the tests call the machine directly and play both sides: the user, with the
 * Waiting calls, and the server, with the Success and Error calls.
 */
#include <gtest/gtest.h>

#include <functional>

#include "account/register/RegisterStateMachine.h"
#include "tests/account/RegisterFixture.h"

namespace quorva::account::testing {
namespace {

TEST(RegisterOpening, TheLoadTextChoosesTheFirstForm) {
    struct Row {
        const char* name;
        std::any text;
        S state;
        std::vector<std::string> events;
    };
    // As a listener added after the module's commands hears them: a trigger
    // fired by a command is processed, and heard, before the command's own
    // event reaches later listeners.
    const std::vector<std::string> head{"action_state_change=initialize",
                                        "action_state_change=ready", "state_ready"};
    // Wraps a row's own events between the shared head and the closing state_initialize. An empty
    // tail gives four events, which is what a text that opens no form must produce; the register
    // row has two of its own and so expects six.
    auto with = [&](std::vector<std::string> tail) {
        auto all = head;
        all.insert(all.end(), tail.begin(), tail.end());
        all.push_back("state_initialize");
        return all;
    };
    // The text must match exactly, case included: "Register", an empty string, an int and an empty
    // std::any leave the machine in ready with no extra event.
    const Row rows[] = {
        {"register", std::string("register"), S::register_,
         with({"action_state_change=register", "state_register"})},
        {"forget_password: no state_forget_password event", std::string("forget_password"),
         S::forget_password, with({"action_state_change=forget_password"})},
        {"activation_code", std::string("activation_code"), S::activation_code,
         with({"action_state_change=activation_code"})},
        {"empty text", std::string(), S::ready, with({})},
        {"capital R", std::string("Register"), S::ready, with({})},
        {"not a text", 42, S::ready, with({})},
        {"no data", std::any(), S::ready, with({})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Register t(row.text);
        t.open();
        EXPECT_EQ(t.state(), row.state);
        EXPECT_EQ(t.events, row.events);
    }
}

TEST(RegisterOpening, StartAttachesTheScreenControllerOnce) {
    Register t;
    // The same load event arrives twice; a second view_add would mean that the start work ran
    // again and attached another controller.
    t.d().dispatch("module_state_load_asset_success");
    t.d().dispatch("module_state_load_asset_success");
    EXPECT_EQ(t.count("view_add"), 1);
}

// A step fired on an opened machine and where it must leave it.
struct Step {
    const char* name;
    std::function<void(IRegisterStateMachine&)> fire;
};

TEST(RegisterMachine, RowsOfStateAndTrigger) {
    struct Row {
        const char* name;
        std::string text;
        std::vector<Step> steps;
        S state;
        // Totals after the last step, not per step. In the row where an error is followed by a new
        // press, both sends count and sent71 is 2.
        int sent71, sent72, sent73;
        // True when at least one refusal was logged in the run. It does not tell which step caused
        // it, so the rows place the refused step last.
        bool refused;
    };
    // A Waiting call is the press that sends a request. Success and Error stand for the server's
    // reply and are called by hand, so the machine stays in its waiting state unless a row lists a
    // reply.
    auto reg = [](IRegisterStateMachine& m) { m.RegisterUserWaiting(Register::item()); };
    auto regOk = [](IRegisterStateMachine& m) { m.RegisterUserSuccess(protocol::UserItem{}); };
    auto regNo = [](IRegisterStateMachine& m) { m.RegisterUserError("taken"); };
    auto fp = [](IRegisterStateMachine& m) { m.ForgetPasswordWaiting("a@b.org"); };
    auto fpOk = [](IRegisterStateMachine& m) { m.ForgetPasswordSuccess("sent"); };
    auto fpNo = [](IRegisterStateMachine& m) { m.ForgetPasswordError("unknown"); };
    auto ac = [](IRegisterStateMachine& m) { m.ActivationCodeWaiting("a@b.org"); };
    auto acOk = [](IRegisterStateMachine& m) { m.ActivationCodeSuccess("sent"); };
    auto acNo = [](IRegisterStateMachine& m) { m.ActivationCodeError("unknown"); };
    // Captures the trigger by value, since the returned step runs long after this call has ended.
    auto fire = [](T trigger) {
        return [trigger](IRegisterStateMachine& m) { m.StateFire(trigger); };
    };
    // The flows end differently. A successful registration goes back to ready, from where a form
    // can be opened again. The other two rest in their own success state and refuse another send.
    // An error in any of the three returns to a form that accepts a new send, so the count goes
    // from 1 to 2.
    const Row rows[] = {
        {"register sends 71", "register", {{"send", reg}}, S::register_waiting, 1, 0, 0, false},
        {"two presses send one request",
         "register",
         {{"send", reg}, {"send again", reg}},
         S::register_waiting,
         1,
         0,
         0,
         true},
        {"success rests in ready",
         "register",
         {{"send", reg}, {"ok", regOk}},
         S::ready,
         1,
         0,
         0,
         false},
        {"a register press after success is refused",
         "register",
         {{"send", reg}, {"ok", regOk}, {"send", reg}},
         S::ready,
         1,
         0,
         0,
         true},
        {"after success the resend button opens the activation form",
         "register",
         {{"send", reg}, {"ok", regOk}, {"resend", fire(T::state_activation_code)}},
         S::activation_code,
         1,
         0,
         0,
         false},
        {"an error returns to the form, a new press sends again",
         "register",
         {{"send", reg}, {"no", regNo}, {"send", reg}},
         S::register_waiting,
         2,
         0,
         0,
         false},
        {"SHOW_REGISTER while waiting changes nothing",
         "register",
         {{"send", reg}, {"show", fire(T::state_register)}},
         S::register_waiting,
         1,
         0,
         0,
         true},
        {"the form's resend switches to the activation form",
         "register",
         {{"resend", fire(T::state_activation_code)}},
         S::activation_code,
         0,
         0,
         0,
         false},
        {"forgotten password sends 72",
         "forget_password",
         {{"send", fp}},
         S::forget_password_waiting,
         0,
         1,
         0,
         false},
        {"forgotten password error accepts a new send",
         "forget_password",
         {{"send", fp}, {"no", fpNo}, {"send", fp}},
         S::forget_password_waiting,
         0,
         2,
         0,
         false},
        {"forgotten password success refuses every further send",
         "forget_password",
         {{"send", fp}, {"ok", fpOk}, {"send", fp}},
         S::forget_password_success,
         0,
         1,
         0,
         true},
        {"activation code error accepts a new send",
         "activation_code",
         {{"send", ac}, {"no", acNo}, {"send", ac}},
         S::activation_code_waiting,
         0,
         0,
         2,
         false},
        {"activation code success refuses a further send",
         "activation_code",
         {{"send", ac}, {"ok", acOk}, {"send", ac}},
         S::activation_code_success,
         0,
         0,
         1,
         true},
        {"SHOW_REGISTER in ready opens the registration form",
         "",
         {{"show", fire(T::state_register)}},
         S::register_,
         0,
         0,
         0,
         false},
        {"state_error is permitted nowhere",
         "register",
         {{"error", fire(T::state_error)}},
         S::register_,
         0,
         0,
         0,
         true},
        {"a reply in the wrong flow is refused",
         "forget_password",
         {{"ok", acOk}},
         S::forget_password,
         0,
         0,
         0,
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Register t(row.text);
        // Created before open(), so a row with refused set to false also proves that opening the
        // machine logged no refusal.
        Logged logged;
        t.open();
        for (const auto& step : row.steps) {
            step.fire(*t.machine());
        }
        EXPECT_EQ(t.state(), row.state);
        EXPECT_EQ(t.server->count(71), row.sent71);
        EXPECT_EQ(t.server->count(72), row.sent72);
        EXPECT_EQ(t.server->count(73), row.sent73);
        // The text stops before the state's name, so a refusal in any state matches. Comparing
        // with the row's flag also fails a row that logs an unexpected one.
        EXPECT_EQ(logged.has(log::Level::Warning,
                             "RegisterStateMachine OnUnhandledTrigger CurrentState:: "),
                  row.refused);
    }
}

TEST(RegisterMachine, RepliesAnnounceTheirStateThenTheirValue) {
    Register t;
    t.open();
    t.machine()->RegisterUserWaiting(Register::item());
    // Drops the events of opening and sending, so the list below holds just what the reply caused.
    t.events.clear();
    // The error state is passed through: the machine enters register_error, goes on to register by
    // itself, and the text follows last. A listener for state_register_error therefore finds the
    // form open again.
    t.machine()->RegisterUserError("User name taken");
    EXPECT_EQ(t.events, (std::vector<std::string>{"action_state_change=register_error",
                                                  "action_state_change=register", "state_register",
                                                  "state_register_error=User name taken"}));
    t.machine()->RegisterUserWaiting(Register::item());
    t.events.clear();
    t.machine()->RegisterUserSuccess(protocol::UserItem{});
    EXPECT_EQ(t.events, (std::vector<std::string>{"action_state_change=register_success",
                                                  "action_state_change=ready", "state_ready",
                                                  "state_register_success"}));
    EXPECT_EQ(t.state(), S::ready);
}

TEST(RegisterMachine, TheRefusalLineNamesStateAndTrigger) {
    Register t;
    t.open();
    Logged logged;
    // This trigger is not permitted in register. Since a refusal leaves the state alone, the line
    // names register in both places.
    t.machine()->StateFire(T::state_forget_password_success);
    EXPECT_TRUE(logged.has(log::Level::Warning,
                           "RegisterStateMachine OnUnhandledTrigger CurrentState:: register "
                           "trigger:: state_forget_password_success state:: register"));
}

}  // namespace
}  // namespace quorva::account::testing
