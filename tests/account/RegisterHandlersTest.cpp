/*
 * Checks registration at the level of messages: what requests 71, 72 and 73 carry, which state and
 * event each reply leads to, and that the password stays out of the log. The tests call open()
 * instead of start(), so the machine runs without its screens. Requests are read back from the
 * test server, and replies are dispatched under their code on the module's dispatcher, as the
 * handlers listen there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/net/Value.h"
#include "tests/account/RegisterFixture.h"

namespace quorva::account::testing {
namespace {

TEST(RegisterRequests, TablesAreExact) {
    struct Row {
        const char* name;
        std::string text;
        std::function<void(IRegisterStateMachine&)> send;
        std::uint8_t code;
        std::uint8_t payloadKey;
        std::string payload;
    };
    // The registration goes under key 35 as JSON, the addresses under key 46 as plain text. The
    // JSON is compared as a string, so the order of its fields counts too, and the confirmation
    // must be null although item() fills it.
    const Row rows[] = {
        {"71 carries the item as ordered JSON with ConfirmPassword null", "register",
         [](IRegisterStateMachine& m) { m.RegisterUserWaiting(Register::item()); }, 71, 35,
         R"({"UserName":"newplayer","Email":"new@example.org","Password":"Secret123",)"
         R"("ConfirmPassword":null,"DeviceUniqueIdentifier":"device-1"})"},
        {"72 carries the address", "forget_password",
         [](IRegisterStateMachine& m) { m.ForgetPasswordWaiting("a@b.org"); }, 72, 46, "a@b.org"},
        {"73 carries the address", "activation_code",
         [](IRegisterStateMachine& m) { m.ActivationCodeWaiting("c@d.org"); }, 73, 46, "c@d.org"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Register t(row.text);
        t.open();
        row.send(*t.machine());
        ASSERT_EQ(t.server->count(row.code), 1);
        // The keys are gathered and sorted so that the table's own order does not matter.
        const auto& p = t.server->last(row.code)->parameters();
        std::vector<std::uint8_t> keys;
        for (const auto& [k, v] : p) {
            keys.push_back(k);
        }
        std::sort(keys.begin(), keys.end());
        // Sorted as well, because the payload's key can fall on either side of 42: {0, 35, 42} is
        // in order already, {0, 46, 42} is not.
        std::vector<std::uint8_t> want{0, row.payloadKey, 42};
        std::sort(want.begin(), want.end());
        // Comparing the whole lists finds an extra key as well as a missing one.
        EXPECT_EQ(keys, want);
        EXPECT_EQ(p.find(0)->asInt64(), 1);
        EXPECT_EQ(t.server->last(row.code)->text(42), "RegisterModule");
        EXPECT_EQ(t.server->last(row.code)->text(row.payloadKey), row.payload);
    }
}

TEST(RegisterReplies, EachCodeLeadsWhereItShould) {
    struct Row {
        const char* name;
        std::string text;
        std::uint8_t code;
        protocol::Response reply;
        S state;
        std::string heard;
    };
    const std::string user = R"({"UserKey":"k1","UserName":"newplayer"})";
    // Registration succeeds only when the code is no error and key 35 holds a JSON user. Without a
    // user, with text that is not JSON, with JSON null or with a number, the fixed "Registration
    // failed" text is used and the form takes input again. A reply with an error code passes on
    // the server's own text. For 72 and 73 the message alone is enough.
    const Row rows[] = {
        {"71 success", "register", 71, reply(71, {{35, Value(user)}}), S::ready,
         "state_register_success"},
        {"71 refused", "register", 71, reply(71, {}, 9, "User name taken"), S::register_,
         "state_register_error=User name taken"},
        {"71 with code 4", "register", 71, reply(71, {}, 4, "moved"), S::register_,
         "state_register_error=moved"},
        {"71 success without a user", "register", 71, reply(71, {}), S::register_,
         "state_register_error=Registration failed, try again."},
        {"71 success with text that is not JSON", "register", 71,
         reply(71, {{35, Value("<html>")}}), S::register_,
         "state_register_error=Registration failed, try again."},
        {"71 success with JSON null", "register", 71, reply(71, {{35, Value(" null ")}}),
         S::register_, "state_register_error=Registration failed, try again."},
        {"71 success with a number", "register", 71, reply(71, {{35, Value(7)}}), S::register_,
         "state_register_error=Registration failed, try again."},
        {"72 success", "forget_password", 72, reply(72, {}, 0, "Mail sent"),
         S::forget_password_success, "state_forget_password_success=Mail sent"},
        {"72 error", "forget_password", 72, reply(72, {}, 3, "No such address"), S::forget_password,
         "state_forget_password_error=No such address"},
        {"73 success", "activation_code", 73, reply(73, {}, 0, "Code sent"),
         S::activation_code_success, "state_activation_code_success=Code sent"},
        {"73 error", "activation_code", 73, reply(73, {}, 5, "Already active"), S::activation_code,
         "state_activation_code_error=Already active"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Register t(row.text);
        t.open();
        // The machine has to be waiting for the same request the reply belongs to, so the row's
        // code picks the call.
        if (row.code == 71) {
            t.machine()->RegisterUserWaiting(Register::item());
        } else if (row.code == 72) {
            t.machine()->ForgetPasswordWaiting("a@b.org");
        } else {
            t.machine()->ActivationCodeWaiting("a@b.org");
        }
        t.d().dispatch(row.code, row.reply);
        EXPECT_EQ(t.state(), row.state);
        // Exactly one matching event: a reply handled twice would fail here.
        EXPECT_EQ(t.count(row.heard), 1);
    }
}

TEST(RegisterRequests, ThePasswordAndItsJsonNeverReachALogLine) {
    Register t;
    std::vector<std::string> written;
    // Keeps each line as log::redact leaves it, so the check below is about the redacted text. The
    // sink holds a reference to `written`.
    log::setSink([&](log::Level, std::string_view line) { written.push_back(log::redact(line)); });
    t.open();
    t.machine()->RegisterUserWaiting(Register::item());
    const std::string body = *t.server->last(71)->text(35);
    // Logs the whole request body on purpose, password included, so that there is something for
    // the redaction to remove.
    log::info("dump 35=" + body);
    // The sink is taken out before `written` goes out of scope, or later log lines would write
    // into a dead vector.
    log::setSink({});
    for (const auto& line : written) {
        EXPECT_EQ(line.find("Secret123"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace quorva::account::testing
