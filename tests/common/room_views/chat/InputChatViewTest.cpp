/*
 * Tests the chat input bar through an InputBar, which types lines into the view and collects the
 * events it raises. A typed line is stripped, has its space runs and emoticon tags rewritten, is
 * checked against the spam gap and then goes to the room or the public route. The receiver can
 * refuse the event, in which case the text stays in the field. Further tests cover the length rule
 * for emoticons and the way the style, colour and filter switches reach the shared model.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/room_views/chat/ChatInputText.h"
#include "tests/common/room_views/chat/ChatScene.h"

namespace quorva::common::testing {
namespace {

constexpr std::string_view kRoom = InputChatView::CLICK_SEND_ROOM_CHAT;
constexpr std::string_view kPublic = InputChatView::CLICK_SEND_PUBLIC_CHAT;
constexpr std::string_view kSlow = InputChatView::CLICK_SEND_NOTI;

TEST(InputChatView, TypedLinesAreStrippedLimitedAndRouted) {
    struct Row {
        const char* name;
        std::string typed;
        std::string_view event;  // empty: nothing raised
        std::string sent;
    };
    // Leading spaces, tabs and newlines are dropped, but a carriage return ends the stripping, so
    // the space after it survives. A run of five spaces shrinks to three, while runs of two and
    // three stay. The ! is looked for after stripping. An emoticon tag needs an underscore and
    // accepts empty groups, but letters in place of the digits leave it as typed.
    const Row rows[] = {
        {"leading blanks", " \t\t\n\n  hello", kRoom, "hello"},
        {"carriage return stays", "\r hello", kRoom, "\r hello"},
        {"only blanks", " \n\t \n", {}, ""},
        {"space runs", "a     b  c   d", kRoom, "a   b  c   d"},
        {"public after blanks", "  \t!hi <emoticon-2_7>", kPublic,
         "!hi <sprite=\"emoticon-2\" name=\"emoticon-2_7\">"},
        {"empty groups", "<emoticon-_>", kRoom, "<sprite=\"emoticon-\" name=\"emoticon-_\">"},
        {"not a tag", "<emoticon-a_1> <emoticon-12>", kRoom, "<emoticon-a_1> <emoticon-12>"},
        {"pasted mark-up unchanged", "<b>x</b>", kRoom, "<b>x</b>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        InputBar bar;
        bar.start();
        bar.type(row.typed);
        // A line of blanks raises nothing, not even the spam notice, and is left in the field.
        if (row.event.empty()) {
            EXPECT_TRUE(bar.raised.empty());
            EXPECT_FALSE(bar.field().text().empty());
            continue;
        }
        ASSERT_EQ(bar.raised.size(), 1U);
        EXPECT_EQ(bar.raised[0].key, row.event);
        EXPECT_EQ(bar.raised[0].text, row.sent);
        EXPECT_EQ(bar.field().text(), "");
        // Sending empties the field, and the send button is disabled along with it.
        EXPECT_FALSE(bar.view.BtnSend.get()->interactable());
    }
}

TEST(InputChatView, TheSpamGapRunsFromEveryAttempt) {
    InputBar bar;
    bar.view.init();
    // The gap already counts from init: a first line after 0.5 s is too early and raises only the
    // notice.
    bar.later(0.5);
    bar.type("first second");
    ASSERT_EQ(bar.raised.size(), 1U);
    EXPECT_EQ(bar.raised[0].key, kSlow);
    EXPECT_EQ(bar.field().text(), "first second");

    bar.later(0.9);  // 0.9 s after the refused press: refused again
    bar.type("again");
    // This press comes 1.4 s after init, so it would pass if refused presses did not restart the
    // gap.
    EXPECT_EQ(bar.raised.back().key, kSlow);
    bar.later(1.1);
    bar.type("now");
    EXPECT_EQ(bar.raised.back().key, kRoom);
    bar.later(0.2);
    // Gifts share the timer with typed lines: 0.2 s after the room line is too soon, and this
    // refusal restarts the gap as well.
    bar.view.SendGift("03");
    EXPECT_EQ(bar.raised.back().key, kSlow);
    bar.later(1.2);
    bar.view.SendGift("03");
    EXPECT_EQ(bar.raised.back().key, InputChatView::SEND_STICKER_CLICKED);
    EXPECT_EQ(bar.raised.back().text, "03");
    // A blank attempt does not touch the timer.
    bar.later(1.1);
    bar.type("   ");
    // Sent directly after the blank line; had that one restarted the gap, the notice would be
    // raised here.
    bar.type("ok");
    EXPECT_EQ(bar.raised.back().key, kRoom);
}

TEST(InputChatView, ARefusedLineStaysInTheField) {
    InputBar bar;
    // The event is still raised once; it is the receiver's refusal that keeps the text.
    bar.refuse = true;
    bar.start();
    bar.type("!public");
    ASSERT_EQ(bar.raised.size(), 1U);
    EXPECT_EQ(bar.field().text(), "!public");
}

TEST(InputChatView, ReturnSendsOnce) {
    InputBar bar;
    bar.start();
    bar.field().activate();
    bar.events.typeText("hi");
    bar.events.keyDown(ui::Key::Return);
    // A frame runs after the key, so a second send from the same Return would be counted too.
    bar.frame();
    ASSERT_EQ(bar.raised.size(), 1U);
    EXPECT_EQ(bar.raised[0].text, "hi");
}

TEST(InputChatView, AppendedEmoticonsKeepTheLengthRule) {
    struct Row {
        std::size_t field;
        std::size_t name;
        bool appended;
    };
    // Field and name may come to 101 characters together: 90 + 11 passes and 90 + 12 does not. The
    // two angle brackets are not counted, so the longest text reached here is 103.
    const Row rows[] = {
        {90, 11, true}, {90, 12, false}, {0, 101, true}, {0, 102, false}, {0, 150, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.field) + " + " + std::to_string(row.name));
        EXPECT_EQ(chat_input::CanAppendEmoticon(row.field, row.name), row.appended);
        InputBar bar;
        bar.start();
        const std::string typed(row.field, 'a');
        bar.field().setText(typed);
        bar.view.AppendEmoticon({"", std::string(row.name, 'e')});
        EXPECT_EQ(bar.field().text(),
                  row.appended ? typed + "<" + std::string(row.name, 'e') + ">" : typed);
    }
}

TEST(InputChatView, SwitchesAndColoursGoToTheModel) {
    InputBar bar;
    // Set before start, because the view takes over the model's style and colour when it starts.
    // Freeze is the exception: starting clears it.
    bar.model->IsBold(true);
    bar.model->ColorCode("FF8000FF");
    bar.model->IsFreeze(true);
    bar.start();
    EXPECT_FALSE(bar.model->IsFreeze());
    EXPECT_TRUE(bar.view.IsBold);
    EXPECT_EQ(bar.field().textComponent()->fontStyle(), ui::FontStyle::Bold);
    auto* colorImage = bar.view.BtnColor.get()->gameObject().getComponent<ui::Image>();
    // The green part of FF8000FF is hex 80, which is 128 of 255.
    EXPECT_NEAR(colorImage->color().g, 128.0 / 255, 1e-3);

    auto swatch = bar.button("Swatch");
    swatch.get()->gameObject().getComponent<ui::Image>()->setColor({0.0F, 0.5F, 1.0F, 0.3F});
    bar.view.ListBtnColor.push_back(swatch);
    bar.view.OnSwatch(0);
    // Green 0.5 * 255 = 127.5 becomes 128, hex 80. The swatch's alpha of 0.3 is left out of the
    // code.
    EXPECT_EQ(bar.view.ColorCode, "0080FF");
    EXPECT_EQ(bar.model->ColorCode(), "0080FF");

    bar.view.OnBtnItalic();
    // Italic is added to the bold taken over from the model and does not replace it.
    EXPECT_EQ(bar.field().textComponent()->fontStyle(), ui::FontStyle::BoldItalic);
    bar.view.OnBtnPublicChat();
    bar.view.OnBtnSystemChat();
    bar.view.OnBtnFreeze();
    EXPECT_FALSE(bar.model->IsReceivePublicChat());
    EXPECT_FALSE(bar.model->IsReceiveSystemChat());
    EXPECT_TRUE(bar.model->IsFreeze());
}

}  // namespace
}  // namespace quorva::common::testing
