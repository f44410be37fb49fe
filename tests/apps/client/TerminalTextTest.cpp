/*
 * Pins down how untrusted text is made printable: control characters become question marks, other
 * UTF-8 letters pass unchanged, and long text is shortened with three dots.
 */
#include "apps/client/TerminalText.h"

#include <gtest/gtest.h>

namespace quorva::client {
namespace {

TEST(TerminalText, ControlCharactersNeverReachTheTerminal) {
    struct Row {
        std::string text;
        std::string shown;
    };
    // Literals are split after \x9b because a hex escape takes in every hex digit that follows,
    // here the 3 and 1. A two-byte C1 character yields one question mark, while a broken sequence
    // yields one for each byte.
    const Row rows[] = {
        {"wrong password", "wrong password"},
        {"\x1b]0;owned\x07\x1b[2Jgone", "?]0;owned??[2Jgone"},  // retitle, clear screen
        {"line\nbreak\ttab\rback", "line?break?tab?back"},
        {"del\x7f", "del?"},
        {"c1 \xc2\x9b"
         "31m",
         "c1 ?31m"},  // the one-character CSI
        {"bare \x9b"
         "31m",
         "bare ?31m"},
        {"Vi\xe1\xbb\x87t \xc2\xa0ok",
         "Vi\xe1\xbb\x87t \xc2\xa0ok"},  // letters and no-break space stay
        {"cut \xe1\xbb", "cut ??"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(TerminalText(row.text), row.shown) << row.text;
    }
}

TEST(TerminalText, LongTextIsCutAtACharacterBoundary) {
    EXPECT_EQ(TerminalText(std::string(1000, 'a')).size(), 400u + 3);
    EXPECT_EQ(TerminalText("abcdef", 4), "abcd...");
    // The limit counts bytes: two letters plus a three-byte character make 5, and cutting at 4
    // would split it, so the cut falls back to 2.
    EXPECT_EQ(TerminalText("ab\xe1\xbb\x87", 4), "ab...");  // no half letter
    EXPECT_EQ(TerminalText("abcd", 4), "abcd");
}

}  // namespace
}  // namespace quorva::client
