/*
 * Runs the global chat screen inside the profile fixture: sending, the flood guard, the sticker
 * picker, received lines, clearing and folding. Chat signs a user in, opens the screen and swaps
 * the view's clock for a number the test sets. Tests then act through clicks or the view's
 * handlers, and read the outcome from the fixture's recorded lines, toasts and events. Text left
 * in the input field is the sign that a line was refused.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/room_views/chat/GridChatStickerVO.h"
#include "lobby/messages/GlobalChatView.h"
#include "tests/lobby/profile/ProfileFixture.h"

namespace quorva::lobby::testing {
namespace {

constexpr const char* kChat = "GlobalChatPrefab";

// An open chat screen for a user with the given gems and roles. The sticker count and the user are
// set before the screen opens. The clock lambda holds this object's address, so a Chat must stay
// where it was built.
struct Chat : Profiles {
    double now = 0;
    GlobalChatView* view = nullptr;

    explicit Chat(std::int32_t gems = 3, std::vector<std::string> roles = {}) {
        auto user = signedIn();
        user.BankItem->Gem = gems;
        for (auto& r : roles) {
            protocol::RoleItem role;
            role.slug = r;
            add(user.Roles, role);
        }
        auto config = main->Context()->injector().get<common::IConfigModel>();
        auto stickers = std::make_shared<common::ChatConfigItem>();
        // Ten stickers give the keys "00" to "09".
        stickers->StickerCount = 10;
        config->ChatConfig(stickers);
        ready(user);
        open(kChat);
        // The view stays null if the screen did not open. The first test asserts on that; the
        // helpers below use the pointer unchecked.
        view = shown(kChat) != nullptr ? shown(kChat)->getComponent<GlobalChatView>() : nullptr;
        if (view != nullptr) {
            view->clock = [this] { return now; };
        }
        frame(10);  // the list is set up 0.1 s after opening
    }
    // Calls the send handler directly, without a click on the button, and then runs one frame.
    void say(std::string_view text) {
        view->mSubmitInputField->setText(text);
        view->OnClickSend();
        frame();
    }
    std::string field() const { return view->mSubmitInputField->text(); }
};

// Builds a received public line. The key goes both into the sender and into FromUserKey; passing
// "k-ana", the signed-in user's key, makes it the user's own line.
protocol::ChatItem lineFrom(const char* key, const char* name, const char* text) {
    protocol::ChatItem line;
    line.Type = protocol::ChatTypeCode::Public;
    line.Text = std::string(text);
    protocol::UserItem sender;
    sender.UserKey = std::string(key);
    sender.UserName = std::string(name);
    line.SenderUserItem = sender;
    line.FromUserKey = std::string(key);
    return line;
}

TEST(GlobalChat, SendsStyledLinesWithTheBangAndStripsLeadingBlanks) {
    Chat t;
    ASSERT_NE(t.view, nullptr);
    EXPECT_FALSE(t.active(kChat, "Panel/TitleBar/BtnServerClear"));
    // The leading line breaks, blanks and tab are dropped and a "!" is put in front, giving
    // "!hello".
    t.say("\n\n \thello");
    t.say("   ");  // blank once stripped: not sent, kept
    EXPECT_EQ(t.field(), "   ");
    EXPECT_TRUE(t.click(kChat, "Panel/InputBar/BtnBold"));
    EXPECT_TRUE(t.click(kChat, "Panel/InputBar/BtnColor"));
    EXPECT_TRUE(t.active(kChat, "Panel/ColorPanel"));
    EXPECT_TRUE(t.click(kChat, "Panel/ColorPanel/Swatch1"));
    EXPECT_FALSE(t.active(kChat, "Panel/ColorPanel"));
    t.say("bold and coloured");
    ASSERT_EQ(t.lines.size(), 2u);
    EXPECT_EQ(t.lines[0].Text, "!hello");
    EXPECT_EQ(t.lines[0].Type, protocol::ChatTypeCode::Public);
    EXPECT_EQ(t.lines[0].FromUserKey, "k-ana");
    EXPECT_EQ(t.lines[0].ColorCode, "000000");
    EXPECT_FALSE(t.lines[0].IsBold);
    EXPECT_TRUE(t.lines[1].IsBold);
    // The swatch's exact colour is left open: the code only has to be six upper-case hex digits
    // and differ from the default 000000.
    const auto& code = t.lines[1].ColorCode.value_or("");
    EXPECT_EQ(code.size(), 6u);
    EXPECT_NE(code, "000000");
    EXPECT_EQ(code.find_first_not_of("0123456789ABCDEF"), std::string::npos) << code;
    EXPECT_EQ(t.field(), "");
}

TEST(GlobalChat, WithoutGemsNothingGoesAndTheTextStays) {
    Chat t(0);
    t.say("hello");
    EXPECT_TRUE(t.lines.empty());
    EXPECT_EQ(t.toasts, std::vector<std::string>{"Gem Players Only."});
    EXPECT_EQ(t.field(), "hello");
}

// Four lines at 0, 0.5, 1 and 1.5 s plus a sticker at 1.5 s make five. The sixth, at 3 s, falls
// within the same five seconds and starts a ten-second block that ends at 13.
TEST(GlobalChat, TheFloodGuardCountsStickersAndKeepsABlockedLine) {
    Chat t;
    for (int i = 0; i < 4; ++i) {
        t.now = i * 0.5;
        t.say("line");
    }
    EXPECT_TRUE(t.click(kChat, "Panel/InputBar/BtnEmoticon"));
    // The first button of whichever row comes first: sticker 00 or 07.
    ASSERT_TRUE(t.click(kChat, "Panel/IconPanel/Grid/Content/GridStickerPrefab[0]/Sticker0"));
    ASSERT_EQ(t.lines.size(), 5u);
    EXPECT_EQ(t.lines[4].Type, protocol::ChatTypeCode::Icon);
    EXPECT_TRUE(t.lines[4].GiftID == "00" || t.lines[4].GiftID == "07") << *t.lines[4].GiftID;
    EXPECT_EQ(t.lines[4].Text, "Send (Sticker)");
    EXPECT_FALSE(t.active(kChat, "Panel/IconPanel"));
    t.now = 3;
    t.say("sixth");
    EXPECT_EQ(t.lines.size(), 5u);
    EXPECT_EQ(t.field(), "sixth");
    EXPECT_TRUE(t.active(kChat, "Panel/SpamerPanel"));
    t.now = 12.9;
    // Moving the clock does nothing by itself; the panel follows it when a frame runs.
    t.frame();
    EXPECT_TRUE(t.active(kChat, "Panel/SpamerPanel"));
    t.now = 13;
    t.frame();
    EXPECT_FALSE(t.active(kChat, "Panel/SpamerPanel"));
    t.say("again");
    EXPECT_EQ(t.lines.size(), 6u);
}

// Ten stickers in rows of seven fill one row and leave three in the next, so there are two rows
// and no third.
TEST(GlobalChat, TheStickerPickerHasRowsOfSevenAndHidesCellsPastTheLastKey) {
    Chat t;
    EXPECT_TRUE(t.click(kChat, "Panel/InputBar/BtnEmoticon"));
    t.frame();
    const auto row = [&](int i) {
        return t.driver.find(Profiles::path(
            kChat, "Panel/IconPanel/Grid/Content/GridStickerPrefab[" + std::to_string(i) + "]"));
    };
    ASSERT_NE(row(1), nullptr);
    EXPECT_EQ(row(2), nullptr);
    std::vector<int> shown;
    for (int i = 0; i < 2; ++i) {
        int count = 0;
        for (const auto& s : row(i)->getComponent<common::GridChatStickerVO>()->ListSticker) {
            // Counts the buttons that are switched on, since the second row still has cells beyond
            // key "09".
            count += s->gameObject().activeSelf() ? 1 : 0;
        }
        shown.push_back(count);
    }
    // Either row may come first in the tree, so the counts are sorted before they are compared.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{3, 7}));
    EXPECT_EQ(t.view->ListKeySticker.front(), "00");
    EXPECT_EQ(t.view->ListKeySticker.back(), "09");
}

// A row template with fewer than seven buttons shows the positions it has.
TEST(GlobalChat, AShortStickerRowTemplateShowsOnlyItsOwnButtons) {
    Chat t;
    auto* model = t.driver.find(Profiles::path(kChat, "Panel/IconPanel/GridStickerPrefab"));
    ASSERT_NE(model, nullptr);
    // Shortens the template before the picker is opened, so that the rows made from it have three
    // buttons.
    model->getComponent<common::GridChatStickerVO>()->ListSticker.resize(3);
    EXPECT_TRUE(t.click(kChat, "Panel/InputBar/BtnEmoticon"));
    t.frame();
    ASSERT_TRUE(t.click(kChat, "Panel/IconPanel/Grid/Content/GridStickerPrefab[0]/Sticker2"));
    ASSERT_EQ(t.lines.size(), 1u);
    // Rows still start at 00 and 07, so the third button is 02 or 09: a short template does not
    // shift the keys of the next row.
    EXPECT_TRUE(t.lines[0].GiftID == "02" || t.lines[0].GiftID == "09") << *t.lines[0].GiftID;
}

TEST(GlobalChat, LinesByKindAvatarsOpenProfilesAndAJoinLinkClosesTheChat) {
    Chat t;
    auto room = lineFrom("u-mira", "Mira", "come");
    protocol::RoomItem linked;
    linked.RoomID = std::string("dice-1a");
    linked.RoomType = 4;
    linked.Name = std::string("Lucky");
    linked.Key = std::string("secret");
    room.RoomItem = linked;
    t.chat->AddNewChat(lineFrom("k-ana", "ana", "mine"));
    t.chat->AddNewChat(room);
    t.frame(3);
    ASSERT_NE(t.driver.find(Profiles::path(kChat, "Panel/Lines/Content/ChatPrefab_Me")), nullptr);
    ASSERT_TRUE(t.click(kChat, "Panel/Lines/Content/ChatPrefab_Another/Avatar"));
    ASSERT_TRUE(t.click(kChat, "Panel/Lines/Content/ChatPrefab_Me/Avatar"));
    // Another user's avatar sends that user's key, while one's own sends the event without data,
    // recorded as "none".
    EXPECT_EQ(t.userInfo, (std::vector<std::string>{"u-mira", "none"}));
    EXPECT_NE(t.shown(kChat), nullptr) << "the chat stays open";

    t.main->Dispatcher().dispatch("GLOBALCHAT_UPDATE", std::string("not a line"));  // ignored
    // Drops what opening the screen and the clicks produced, so the comparison below sees the join
    // alone.
    t.heard.clear();
    t.view->OnClickJoin(linked);
    // The recorded event has no text after its name because the room travels as an object. The
    // chat then asks for its own prefab to be removed.
    EXPECT_EQ(t.sent, std::vector<std::string>{"room_forward_join"});
    EXPECT_EQ(t.heard, std::vector<std::string>{"prefab_remove GlobalChatPrefab"});
}

TEST(GlobalChat, TheLocalClearEmptiesTheListAndModeratorsSendTheClearLine) {
    Chat t(3, {"operator"});
    t.chat->AddNewChat(lineFrom("u-mira", "Mira", "one"));
    t.frame(2);
    // Clearing locally empties the model's list and sends nothing: the single line recorded below
    // comes from the other button.
    EXPECT_TRUE(t.click(kChat, "Panel/TitleBar/BtnClear"));
    EXPECT_TRUE(t.chat->ChatMsgList().empty());
    ASSERT_TRUE(t.active(kChat, "Panel/TitleBar/BtnServerClear"));
    EXPECT_TRUE(t.click(kChat, "Panel/TitleBar/BtnServerClear"));
    ASSERT_EQ(t.lines.size(), 1u);
    EXPECT_EQ(t.lines[0].Text, "!clear");
    EXPECT_EQ(t.lines[0].Type, protocol::ChatTypeCode::Public);
}

// The panel starts expanded with the arrow at 180 degrees. Collapsing changes the height, turns
// the arrow to 0 and hides the background; a second click restores the height and the arrow.
TEST(GlobalChat, TheTitleExpandsAndCollapsesThePanel) {
    Chat t;
    const auto height = [&] { return t.view->Panel->sizeDelta().y; };
    EXPECT_EQ(height(), t.view->ExpandedHeight);
    EXPECT_TRUE(t.click(kChat, "Panel/TitleBar/BtnTittle"));
    EXPECT_EQ(height(), t.view->CollapsedHeight);
    EXPECT_FALSE(t.active(kChat, "Background"));
    EXPECT_EQ(t.view->Arrow->localEulerAngles().z, 0);
    EXPECT_TRUE(t.click(kChat, "Panel/TitleBar/BtnTittle"));
    EXPECT_EQ(height(), t.view->ExpandedHeight);
    EXPECT_EQ(t.view->Arrow->localEulerAngles().z, 180);
}

}  // namespace
}  // namespace quorva::lobby::testing
