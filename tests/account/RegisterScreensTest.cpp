/*
 * Checks which screens are visible in each state of the registration. A row opens the module with
 * its text, runs one step on the state machine and lists the screens that must be shown and those
 * that must not. A screen in neither list is not checked.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/account/RegisterFixture.h"

namespace quorva::account::testing {
namespace {

TEST(RegisterScreens, EachStateShowsItsScreens) {
    struct Row {
        const char* name;
        std::string text;
        std::function<void(IRegisterStateMachine&)> step;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    auto none = [](IRegisterStateMachine&) {};
    // The start text is matched by case, so "Register" opens no form at all. Waiting lies over the
    // form and does not replace it, while the step to the activation form does.
    const Row rows[] = {
        {"register", "register", none, {"RegisterPrefab"}, {"WaitingPrefab"}},
        {"forget_password",
         "forget_password",
         none,
         {"ForgetPasswordPrefab"},
         {"RegisterPrefab", "WaitingPrefab"}},
        {"activation_code: the remove of the registration form is harmless",
         "activation_code",
         none,
         {"ActivationCodePrefab"},
         {"RegisterPrefab"}},
        {"an unknown text shows no form",
         "Register",
         none,
         {},
         {"RegisterPrefab", "ForgetPasswordPrefab", "ActivationCodePrefab"}},
        {"waiting shows the waiting screen",
         "register",
         [](IRegisterStateMachine& m) { m.RegisterUserWaiting(Register::item()); },
         {"RegisterPrefab", "WaitingPrefab"},
         {}},
        {"an error removes it and keeps the form",
         "register",
         [](IRegisterStateMachine& m) {
             // Both calls are made with no frame between them, so the waiting screen has to go
             // even when the answer comes at once.
             m.RegisterUserWaiting(Register::item());
             m.RegisterUserError("User name taken");
         },
         {"RegisterPrefab"},
         {"WaitingPrefab"}},
        {"the form's resend replaces it with the activation form",
         "register",
         [](IRegisterStateMachine& m) { m.StateFire(RegisterTrigger::state_activation_code); },
         {"ActivationCodePrefab"},
         {"RegisterPrefab"}},
        {"a forgotten-password reply removes the waiting screen",
         "forget_password",
         [](IRegisterStateMachine& m) {
             // The form itself stays after a success; only the waiting screen is removed.
             m.ForgetPasswordWaiting("a@b.org");
             m.ForgetPasswordSuccess("sent");
         },
         {"ForgetPasswordPrefab"},
         {"WaitingPrefab"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Register t(row.text);
        t.start();
        // This frame lets the first form open before the step runs. The one after the step lets
        // its changes show before the screens are checked.
        t.s.frame();
        row.step(*t.machine());
        t.s.frame();
        for (const auto& name : row.shown) {
            EXPECT_TRUE(t.shows(name)) << name;
        }
        for (const auto& name : row.hidden) {
            EXPECT_FALSE(t.shows(name)) << name;
        }
    }
}

}  // namespace
}  // namespace quorva::account::testing
