/*
 * Runs tables of addresses through ValidateEmail and checks both the returned verdict and the
 * message it writes. Blank input, a malformed address, a domain that fails conversion and a match
 * that hits its limit each give a different message.
 */
#include <gtest/gtest.h>

#include "common/validation/EmailHelper.h"

namespace quorva::common {
namespace {

constexpr std::string_view kEmpty = "email should not be empty";
constexpr std::string_view kInvalid = "Invalid Email Address";

TEST(EmailHelper, ValidateEmail) {
    struct Row {
        std::optional<std::string_view> address;
        std::string_view message;  // empty: valid; "2..." a prefix
    };
    // The last domain label has bounds: one letter and 26 letters are both refused, as is a domain
    // with no dot. A trailing line break or space is refused as well, not trimmed.
    const Row rows[] = {
        {"a@b.com", ""},
        {"First.Last+tag@Sub.Example.CO", ""},
        {"o'neil_{x}|y~z@mail-1.example.org", ""},
        {"j\xC3\xA9ss@x.com", ""},  // letters beyond A-Z inside the plain local part
        {"\"john doe\"@x.com", ""},
        {"\"a\\\"b\"@x.com", ""},
        {"ab@[1.2.3.4]", ""},
        {"ab@[1.2.3]", kInvalid},
        {"a..b@x.com", kInvalid},
        {".ab@x.com", kInvalid},
        {"ab.@x.com", kInvalid},
        {"ab@localhost", kInvalid},
        {"a@b.c", kInvalid},
        {"a@b.abcdefghijklmnopqrstuvwxyz", kInvalid},
        {"a@b.com\n", kInvalid},
        {"a@b.com ", kInvalid},
        {"a@-b.com", kInvalid},
        {"a@b.com-", kInvalid},
        {"ab", kInvalid},
        {"\xE2\x84\xAA"
         "a@x.com",
         kInvalid},  // KELVIN SIGN is no ASCII letter
        {"user@b\xC3\xBC"
         "cher.de",
         ""},  // tested as user@xn--bcher-kva.de
        {"user@\xFF.com", "2"},
        {"", kEmpty},
        {" \t", kEmpty},
        {std::nullopt, kEmpty},
    };
    for (const auto& row : rows) {
        // Starts with old text to show that the message is always overwritten, and emptied when
        // the address is valid.
        std::string message = "stale";
        const bool ok = EmailHelper::ValidateEmail(row.address, message);
        const std::string what(row.address.value_or("(none)"));
        EXPECT_EQ(ok, row.message.empty()) << what;
        if (row.message == "2") {
            EXPECT_EQ(message.substr(0, 1), "2") << what;
            EXPECT_GT(message.size(), 1u) << "with the conversion error's description";
        } else {
            EXPECT_EQ(message, row.message) << what;
        }
    }
}

TEST(EmailHelper, HostileInputIsRefusedByTheMatchLimit) {
    // Every '"@' could end a quoted local part, and each candidate domain
    // runs long before failing.
    std::string address = "\"";
    // Each round adds 3 + 40 characters, so the address is 86,001 characters long.
    for (int i = 0; i < 2000; ++i) {
        address += "x\"@";
        for (int j = 0; j < 20; ++j) {
            address += "a.";
        }
    }
    std::string message;
    EXPECT_FALSE(EmailHelper::ValidateEmail(address, message));
    // A message other than the usual invalid one shows that the limit stopped the match, not an
    // ordinary mismatch.
    EXPECT_EQ(message, "RegexMatchTimeoutException");
}

}  // namespace
}  // namespace quorva::common
