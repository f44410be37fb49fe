/*
 * Drives the three registration forms through their views: fields are filled, buttons clicked or
 * keys pressed, then the error texts, the machine's state, the requests counted by the test server
 * and the sounds are checked. Form opens a module on one form and hands out its typed view, and
 * checkAddressForm runs one script for the two forms that send only an address. Server answers are
 * given by calling the state machine directly, so the reading of replies plays no part here. The
 * timeout test moves the scene's clock in steps of one second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "account/register/views/RegisterActivationCodeView.h"
#include "account/register/views/RegisterForgetPasswordView.h"
#include "account/register/views/RegisterView.h"
#include "account/register/views/RegisterViewMediator.h"
#include "tests/account/RegisterFixture.h"

namespace quorva::account::testing {
namespace {

// These texts are compared whole, so a change of wording in the forms has to be repeated here.
constexpr const char* kNameRule =
    "Username Required 3-16 Character, letters A-Z, numbers 0-9, and _";
constexpr const char* kReserved = "Username can not contain quorva, admin or operator";
constexpr const char* kBadEmail = "Invalid Email Address";
constexpr const char* kNoLower = "Password should contain At least one lower case letter";
constexpr const char* kLength = "Password should not be less than 6 or greater than 30 characters";
constexpr const char* kNoAnswer = "No answer from the server, try again.";

std::string textOf(const engine::Ref<ui::Text>& text) {
    return text ? text->text() : std::string("<none>");
}
// Looks at the panel's own flag, not at its parents'. An unset reference counts as hidden.
bool shown(const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->activeSelf();
}

// A registration module opened on one form, with the form's view at hand.
template <class V>
struct Form : Register {
    // The text is wrapped in a std::string because Register keeps it in a std::any. The form
    // exists only after start() and one frame, so form() may be called once this constructor is
    // done.
    explicit Form(const char* text) : Register(std::string(text)) {
        start();
        s.frame();
    }
    // The view's type picks the screen. Any type other than the first two is taken for the
    // activation form, so a further form needs its own branch.
    V& form() {
        const char* name = std::is_same_v<V, RegisterView>                 ? "RegisterPrefab"
                           : std::is_same_v<V, RegisterForgetPasswordView> ? "ForgetPasswordPrefab"
                                                                           : "ActivationCodePrefab";
        auto* object = prefabs(*view).Prefab(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->getComponent<V>();
    }
    // Counts since the module was opened, so a second send reads 2.
    int sent(protocol::ClientOperationCode code) { return server->count(static_cast<int>(code)); }
};

// The checks run in the order name, address, password and stop at the first failure. The first row
// breaks all three, yet only the name's error is expected and the other two texts stay empty.
TEST(RegisterForm, OnlyTheFirstFailingCheckShowsUnderItsField) {
    struct Row {
        const char* name;
        std::string user, email, password, confirm;
        std::string userError, emailError, passwordError;
    };
    const std::string ok = "Secret123";
    // The lengths lie one step outside the limits: 2 and 17 characters for a name of 3 to 16, 5
    // and 31 for a password of 6 to 30. Those two passwords are all lower-case letters, so nothing
    // but the length is wrong with them. A password of blanks counts as empty. Reserved words are
    // found inside a name and in any case, as in "MyAdmin".
    const Row rows[] = {
        {"two characters", "ab", "x@y", "", "", kNameRule, "", ""},
        {"seventeen characters", "abcdefghijklmnopq", "a@b.org", ok, ok, kNameRule, "", ""},
        {"two underscores in a row", "a__b", "a@b.org", ok, ok, kNameRule, "", ""},
        {"a reserved word in another case", "MyAdmin", "a@b.org", ok, ok, kReserved, "", ""},
        {"a domain without a dot", "newplayer", "a@b", ok, ok, "", kBadEmail, ""},
        {"two dots in a row", "newplayer", "new..player@b.org", ok, ok, "", kBadEmail, ""},
        {"blanks", "newplayer", "a@b.org", "       ", "       ", "", "",
         "Password should not be empty"},
        {"five characters", "newplayer", "a@b.org", "abcde", "abcde", "", "", kLength},
        {"31 characters", "newplayer", "a@b.org", std::string(31, 'a'), std::string(31, 'a'), "",
         "", kLength},
        {"no lower-case letter", "newplayer", "a@b.org", "SECRET123", "SECRET123", "", "",
         kNoLower},
        {"confirmation differs in case", "newplayer", "a@b.org", ok, "secret123", "", "",
         "password not match"},
    };
    // Each row opens a new module, so no error, request or sound is left over from the row before.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Form<RegisterView> t("register");
        auto& f = t.form();
        f.UsernameText->setText(row.user);
        f.EmailText->setText(row.email);
        f.PasswordInputField->setText(row.password);
        f.ConfirmPasswordInputField->setText(row.confirm);
        f.RegisterButton->onClick();
        EXPECT_EQ(textOf(f.UsernameErrorText), row.userError);
        EXPECT_EQ(textOf(f.EmailErrorText), row.emailError);
        EXPECT_EQ(textOf(f.PasswordErrorText), row.passwordError);
        // ErrorText stays empty because the local checks write under the fields; it is the
        // server's refusals that go there.
        EXPECT_EQ(textOf(f.ErrorText), "");
        EXPECT_EQ(t.sent(protocol::ClientOperationCode::RegisterUser), 0);
        EXPECT_EQ(t.state(), S::register_);
        // The click is heard even when the form refuses the input.
        EXPECT_EQ(t.sounds->played, std::vector<std::string>{"click"});
    }
}

TEST(RegisterForm, ValidInputRaisesOneItemWithTheDeviceAndNoConfirmation) {
    // A long address is for the server to judge.
    const std::string longAddress = std::string(4990, 'a') + "@b.org";
    // The accepted addresses include a domain with a non-ASCII letter, a quoted name with a blank
    // and one of 4990 + 6 = 4996 characters. c_str() gives the four entries one type, const char*,
    // and each is copied into `email` on its turn.
    for (const std::string email :
         {"new@example.org", "new@bücher.example", "\"new player\"@b.org", longAddress.c_str()}) {
        // Cut to 40 characters so that a failure does not print the long address.
        SCOPED_TRACE(email.substr(0, 40));
        Form<RegisterView> t("register");
        auto& f = t.form();
        std::vector<protocol::RegisterItem> raised;
        // Listens on the view's own dispatcher, next to the form's normal handling, and copies the
        // item because the event only lends a pointer to it.
        f.viewDispatcher().addListener(
            RegisterView::CLICK_REGISTER_EVENT.key(),
            [&](const ioc::Event& e) { raised.push_back(*e.dataAs<protocol::RegisterItem>()); });
        f.UsernameText->setText("new_player1");
        f.EmailText->setText(email);
        f.PasswordInputField->setText("Secret123");
        f.ConfirmPasswordInputField->setText("Secret123");
        f.RegisterButton->onClick();
        // Stops the test here if nothing was raised, as the lines below read raised[0].
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_EQ(raised[0].UserName, "new_player1");
        EXPECT_EQ(raised[0].Email, email);
        EXPECT_EQ(raised[0].Password, "Secret123");
        // The confirmation serves only the local comparison and is left out of the item.
        EXPECT_FALSE(raised[0].ConfirmPassword.has_value());
        EXPECT_EQ(raised[0].DeviceUniqueIdentifier, t.prefs->DeviceUniqueIdentifier());
        // The same click has also gone on to the machine and the server. The waiting screen is
        // looked for one frame later.
        EXPECT_EQ(t.state(), S::register_waiting);
        EXPECT_EQ(t.sent(protocol::ClientOperationCode::RegisterUser), 1);
        t.s.frame();
        EXPECT_TRUE(t.shows("WaitingPrefab"));
    }
}

TEST(RegisterForm, ReturnSendsOnceAndTabMovesDownTheFields) {
    Form<RegisterView> t("register");
    auto& f = t.form();
    f.UsernameText->setText("newplayer");
    f.EmailText->setText("new@example.org");
    f.PasswordInputField->setText("Secret123");
    f.ConfirmPasswordInputField->setText("Secret123");
    // Return does what the button does. The key stays down for the five frames, and a send per
    // frame would make the count 5.
    t.driver.pressKey(ui::Key::Return);
    t.s.frame(5);  // held: one press
    EXPECT_EQ(t.sent(protocol::ClientOperationCode::RegisterUser), 1);

    // A second module, so the request sent above has no part in the Tab checks.
    Form<RegisterView> tab("register");
    auto& g = tab.form();
    // Tab moves on from the selected element, so a test has to select one first. The next field
    // must become both selected and focused.
    tab.input.setSelected(&g.UsernameText->gameObject());
    tab.driver.pressKey(ui::Key::Tab);
    tab.s.frame();
    EXPECT_EQ(tab.input.selected(), &g.EmailText->gameObject());
    EXPECT_TRUE(g.EmailText->isFocused());

    // Has to exist before the frame that handles the key, since it collects what is logged from
    // here on.
    Logged logged;
    // Nothing follows this button, so Tab must leave the selection where it is and log an error.
    // The message is matched as the log spells it.
    auto* bottom = &g.ResendActivationCodeButton->gameObject();
    tab.input.setSelected(bottom);
    tab.driver.pressKey(ui::Key::Tab);
    tab.s.frame();
    EXPECT_TRUE(logged.has(log::Level::Error, "next nagivation element not found"));
    EXPECT_EQ(tab.input.selected(), bottom);
}

TEST(RegisterForm, TheServersRefusalShowsInErrorTextAndSuccessOnThePanel) {
    Form<RegisterView> t("register");
    auto& f = t.form();
    EXPECT_FALSE(shown(f.successPanel));
    // The machine is put into its waiting state first, as a sent form would do, and then given the
    // server's answer.
    t.machine()->RegisterUserWaiting(Register::item());
    t.machine()->RegisterUserError("User <b>name</b> taken");
    // The server's text is escaped before it is shown: "<b>" becomes "&lt;b&gt;", so it reads as
    // plain characters and does not format the text.
    EXPECT_EQ(textOf(f.ErrorText), "User &lt;b&gt;name&lt;/b&gt; taken");
    EXPECT_FALSE(shown(f.successPanel));
    EXPECT_EQ(t.state(), S::register_);  // a new try is accepted

    t.machine()->RegisterUserWaiting(Register::item());
    t.machine()->RegisterUserSuccess(common::testing::user("u-new", "newplayer"));
    EXPECT_TRUE(shown(f.successPanel));
    // The panel shows the mediator's fixed text here, whereas the address forms show the text the
    // server sent.
    EXPECT_EQ(textOf(f.SuccessText), RegisterViewMediator::SUCCESS_TEXT);
}

// The two address forms: the local check, the send, Return, and the outcome
// (a refusal in ErrorText, success on the panel).
template <class V>
void checkAddressForm(const char* text, protocol::ClientOperationCode code,
                      const std::function<void(IRegisterStateMachine&, const std::string&)>& error,
                      const std::function<void(IRegisterStateMachine&, const std::string&)>& ok,
                      const std::function<engine::Ref<ui::Button>(V&)>& send, S input) {
    {
        // `error` and `ok` stand for the server's two answers, `send` finds the button, which the
        // two views name differently, and `input` is the state in which the form takes input.
        Form<V> t(text);
        auto& f = t.form();
        send(f)->onClick();
        EXPECT_EQ(textOf(f.ErrorText), "email should not be empty");
        f.EmailText->setText("a@b");
        send(f)->onClick();
        EXPECT_EQ(textOf(f.ErrorText), kBadEmail);
        // Neither the empty address nor "a@b", whose domain has no dot, may reach the server.
        EXPECT_EQ(t.sent(code), 0);

        f.EmailText->setText("ann@example.org");
        // This time the form is sent with Return, held for three frames, and it must go out once.
        // The earlier error text is cleared by the send.
        t.driver.pressKey(ui::Key::Return);
        t.s.frame(3);
        EXPECT_EQ(t.sent(code), 1);
        EXPECT_EQ(textOf(f.ErrorText), "");
        // Two refused clicks and one Return: the key makes the same count of sounds as a click.
        EXPECT_EQ(t.sounds->played.size(), 3u);

        error(*t.machine(), "No account uses this address.");
        EXPECT_EQ(textOf(f.ErrorText), "No account uses this address.");
        EXPECT_FALSE(shown(f.successPanel));
        // A refusal leads back to the input state, which is what lets the next click send again
        // with the address still in the field.
        EXPECT_EQ(t.state(), input);

        send(f)->onClick();
        EXPECT_EQ(t.sent(code), 2);
        // The success text comes from the server, so it is escaped like a refusal.
        ok(*t.machine(), "Sent <again>");
        EXPECT_TRUE(shown(f.successPanel));
        EXPECT_EQ(textOf(f.SuccessText), "Sent &lt;again&gt;");
        send(f)->onClick();
        EXPECT_EQ(t.sent(code), 2);  // refused after a success
    }
}

TEST(AddressForms, CheckSendAndShowTheOutcome) {
    {
        SCOPED_TRACE("forgotten password");
        // The script is the same for both forms. The lambdas only map its steps to this form's
        // machine calls and button.
        checkAddressForm<RegisterForgetPasswordView>(
            "forget_password", protocol::ClientOperationCode::ForgetPassword,
            [](IRegisterStateMachine& m, const std::string& s) { m.ForgetPasswordError(s); },
            [](IRegisterStateMachine& m, const std::string& s) { m.ForgetPasswordSuccess(s); },
            [](RegisterForgetPasswordView& v) { return v.SendForgetPasswordButton; },
            S::forget_password);
    }
    {
        SCOPED_TRACE("activation code");
        checkAddressForm<RegisterActivationCodeView>(
            "activation_code", protocol::ClientOperationCode::ResendActivationCode,
            [](IRegisterStateMachine& m, const std::string& s) { m.ActivationCodeError(s); },
            [](IRegisterStateMachine& m, const std::string& s) { m.ActivationCodeSuccess(s); },
            [](RegisterActivationCodeView& v) { return v.ResendActivationCodeButton; },
            S::activation_code);
    }
}

// The click changes the state, and the swap of screens is looked at after a frame. The
// registration form must be gone, not just covered.
TEST(RegisterForms, ResendOnTheRegistrationFormOpensTheActivationForm) {
    Form<RegisterView> t("register");
    t.form().ResendActivationCodeButton->onClick();
    t.s.frame();
    EXPECT_FALSE(t.shows("RegisterPrefab"));
    EXPECT_TRUE(t.shows("ActivationCodePrefab"));
}

TEST(RegisterForms, CloseEndsTheModuleAndReturnsToLogin) {
    struct Row {
        const char* text;
        const char* screen;
        const char* button;
    };
    // The registration form has two close buttons and both are tried. The buttons are found by
    // name, so one loop can cover forms with different view types and plain Register is enough.
    const Row rows[] = {
        {"register", "RegisterPrefab", "CloseButton"},
        {"register", "RegisterPrefab", "CloseButton_2"},
        {"forget_password", "ForgetPasswordPrefab", "CloseButton"},
        {"activation_code", "ActivationCodePrefab", "CloseButton_2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " " + row.button);
        Register t{std::string(row.text)};
        t.start();
        t.s.frame();
        auto* screen = Register::prefabs(*t.view).Prefab(row.screen);
        ASSERT_NE(screen, nullptr);
        auto* object = screen->findDescendant(row.button);
        ASSERT_NE(object, nullptr);
        object->getComponent<ui::Button>()->onClick();
        t.s.frame();
        // The module is gone by now, so the fixture's destructor finds no context and sends no
        // second DESTROY.
        EXPECT_FALSE(t.registered("RegisterModule"));
        // Rooms::machine is the main module's machine. It has to be qualified because
        // Register::machine() hides it. Exactly one trigger, the return to login, may have been
        // fired.
        EXPECT_EQ(t.Rooms::machine->fired,
                  std::vector<common::MainTrigger>{common::MainTrigger::state_login});
        EXPECT_EQ(t.sounds->played, std::vector<std::string>{"click"});
    }
}

TEST(RegisterForms, AWaitWithoutAnswerEndsAfterTwentySeconds) {
    struct Row {
        const char* text;
        std::function<void(IRegisterStateMachine&)> send;
        std::function<void(IRegisterStateMachine&, const std::string&)> fail;
        S input;
        std::function<std::string(Register&)> error;
    };
    // Makes a reader for one screen's ErrorText. It looks the form up on every call and gives "<no
    // form>" when there is none, so the comparison fails with a readable text.
    auto errorOf = [](const char* screen) {
        return [screen](Register& t) -> std::string {
            auto* object = Register::prefabs(*t.view).Prefab(screen);
            return object != nullptr
                       ? object->findDescendant("ErrorText")->getComponent<ui::Text>()->text()
                       : std::string("<no form>");
        };
    };
    const Row rows[] = {
        {"register", [](IRegisterStateMachine& m) { m.RegisterUserWaiting(Register::item()); },
         [](IRegisterStateMachine& m, const std::string& s) { m.RegisterUserError(s); },
         S::register_, errorOf("RegisterPrefab")},
        {"forget_password", [](IRegisterStateMachine& m) { m.ForgetPasswordWaiting("a@b.org"); },
         [](IRegisterStateMachine& m, const std::string& s) { m.ForgetPasswordError(s); },
         S::forget_password, errorOf("ForgetPasswordPrefab")},
        {"activation_code", [](IRegisterStateMachine& m) { m.ActivationCodeWaiting("a@b.org"); },
         [](IRegisterStateMachine& m, const std::string& s) { m.ActivationCodeError(s); },
         S::activation_code, errorOf("ActivationCodePrefab")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Register t{std::string(row.text)};
        t.start();
        t.s.frame();
        row.send(*t.machine());
        // 19 frames of one second leave the wait just short of its 20 seconds, so the waiting
        // screen must still be there.
        engine::runFrames(t.s.scene, t.s.clock, 1.0, 19);
        EXPECT_TRUE(t.shows("WaitingPrefab"));
        EXPECT_NE(t.state(), row.input);
        // Two more seconds make 21, past the limit. The form must be back in its input state with
        // the no-answer text.
        engine::runFrames(t.s.scene, t.s.clock, 1.0, 2);
        EXPECT_FALSE(t.shows("WaitingPrefab"));
        EXPECT_EQ(t.state(), row.input);
        EXPECT_EQ(row.error(t), kNoAnswer);
        // A reply in time stops the clock.
        row.send(*t.machine());
        // The reply comes 10 seconds into the second wait, and 30 more bring it to 40. If the
        // reply did not stop the clock, the no-answer text would have replaced "busy" by then.
        engine::runFrames(t.s.scene, t.s.clock, 1.0, 10);
        row.fail(*t.machine(), "busy");
        engine::runFrames(t.s.scene, t.s.clock, 1.0, 30);
        EXPECT_EQ(row.error(t), "busy");
        EXPECT_EQ(t.state(), row.input);
    }
}

}  // namespace
}  // namespace quorva::account::testing
