/*
 * Runs the private chat from typed text to sent message and from server answer to shown row.
 * Outgoing private lines and stickers are counted as requests under code 54, public lines are
 * caught by the fixture's listener, and history pages are requests under 62 that the tests answer
 * themselves. Counts are mostly compared before and after a step, as what matters is what that
 * step sent. The tests cover text preparation, styles, the flood guard, paging with its cache, and
 * pushed lines with markup in them.
 */
#include <gtest/gtest.h>

#include "common/room_views/chat/MobileChatOutPutCellVO.h"
#include "platform/net/Value.h"
#include "tests/social/FriendChatFixture.h"

namespace quorva::social::testing {
namespace {

using C = protocol::ChatTypeCode;

TEST(FriendChat, TheSendPipelinePreparesTextRoutesPublicLinesByGemsAndKeepsRefusedText) {
    struct Row {
        const char* typed;
        std::int64_t gems;
        int code;  // 0: nothing sent
        C type;
        const char* text;
        bool kept;
    };
    // Leading blanks, tabs and line feeds are cut, and longer runs of spaces shrink to three: the
    // four and five spaces in the third row both become three, while the two in "two  spaces"
    // stay. A leading "!" makes the line public, which needs a gem, and it is looked for after the
    // cut, as "  !all of you" shows.
    const Row rows[] = {
        {"hello", 0, 54, C::Private, "hello", false},
        {"  two  spaces", 0, 54, C::Private, "two  spaces", false},
        {"a    b     c", 0, 54, C::Private, "a   b   c", false},
        {"\n\n\t\t x", 0, 54, C::Private, "x", false},
        {"hi <emoticon-3_12>", 0, 54, C::Private,
         "hi <sprite=\"emoticon-3\" name=\"emoticon-3_12\">", false},
        {"<b>pasted</b>", 0, 54, C::Private, "<b>pasted</b>", false},
        {" \t  \t", 1, 0, C::Private, "", true},
        {"  !all of you", 1, 38, C::Public, "!all of you", false},
        {"!all of you", 0, 0, C::Public, "", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        // Each row gets its own fixture, so neither the gems nor the flood guard's count carries
        // over.
        Chat t;
        t.openChat();
        protocol::BankItem bank;
        bank.Gem = row.gems;
        t.bank->BankItem(bank);
        const int private0 = t.server->count(54);
        const auto public0 = t.publicLines.size();
        t.events.clear();
        t.send(row.typed);
        EXPECT_EQ(t.server->count(54) - private0, row.code == 54 ? 1 : 0);
        EXPECT_EQ(t.publicLines.size() - public0, row.code == 38 ? 1U : 0U);
        EXPECT_EQ(t.typed(), row.kept ? row.typed : "");
        // The blank row is not sent either, but it is typed as private, so no gem message is
        // expected for it.
        const bool refusedForGems = row.type == C::Public && row.code == 0;
        EXPECT_EQ(t.count("quick_message=Gem Players Only."), refusedForGems ? 1 : 0);
        if (row.code == 0) {
            continue;
        }
        // The two routes end in different places: a public line is caught on the client's
        // dispatcher, a private one is read back from the request to the server.
        const auto sent = row.code == 38 ? std::optional(t.publicLines.back()) : t.lastSent(54);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->Type, row.type);
        EXPECT_EQ(sent->Text, row.text);
        EXPECT_EQ(sent->FromUserKey, "me");
        // A public line also names the open conversation's friend as its receiver.
        EXPECT_EQ(sent->ToUserKey, "a");
        EXPECT_EQ(sent->ColorCode, "000000");
    }
}

TEST(FriendChat, ALineOfOnlyBlanksLineFeedsAndTabsIsNotPrepared) {
    EXPECT_FALSE(MobileChatView::PrepareText(" \n\t\n  \t"));
    // Only the front is trimmed; the line feed at the end stays.
    EXPECT_EQ(MobileChatView::PrepareText("\n \tx\n"), "x\n");
}

// Covers two cases: a sticker sent after a styled line, and a chat opened without a friend.
TEST(FriendChat, StylesAndStickersGoOutWithTheLineAndAFriendOfNoneSendsNothing) {
    Chat t;
    t.openChat();
    auto* v = t.chat();
    v->OnBoldClick();
    v->OnItalicClick();
    t.send("styled");
    auto sent = t.lastSent(54);
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->IsBold);
    EXPECT_TRUE(sent->IsItalic);

    v->OnEmojiClick();
    ASSERT_TRUE(v->IconPanel.get()->activeSelf());
    v->SendSticker("03");
    sent = t.lastSent(54);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Type, C::Icon);
    EXPECT_EQ(sent->Text, "Send (Sticker)");
    EXPECT_EQ(sent->GiftID, "03");
    // Bold was switched on before the styled line, yet the sticker does not carry it.
    EXPECT_FALSE(sent->IsBold);
    EXPECT_FALSE(v->IconPanel.get()->activeSelf());

    // Opened through a failed look-up: nothing asked, nothing sent.
    Chat none;
    const int pages = none.server->count(62);
    // A default entry holds no friend. The chat still opens, but it asks for no history page, and
    // both the text and the sticker are dropped while the typed text stays.
    none.d().dispatch(FriendViewEvent::SHOW_FRIEND_CHAT, common::FriendEntry{});
    none.s.frame(3);
    ASSERT_NE(none.chat(), nullptr);
    EXPECT_EQ(none.server->count(62), pages);
    const int sends = none.server->count(54);
    none.send("hello");
    none.chat()->SendSticker("01");
    EXPECT_EQ(none.server->count(54), sends);
    EXPECT_EQ(none.typed(), "hello");
}

TEST(FriendChat, TheFloodGuardCountsTextsAndStickersAndABlockIsNotShortenedByAttempts) {
    Chat t;
    t.openChat();
    auto* v = t.chat();
    const int before = t.server->count(54);
    // Steps 0, 2 and 4 send text and 1 and 3 send stickers, so five messages go out between 100.1
    // and 100.5 on the clock. All five pass, which makes the next one at 100.6 the first to be
    // refused.
    for (int i = 0; i < 5; ++i) {
        t.now += 0.1;
        if (i % 2 == 0) {
            t.send("line");
        } else {
            v->SendSticker("01");
        }
    }
    EXPECT_EQ(t.server->count(54), before + 5);
    t.now += 0.1;
    t.send("sixth");
    EXPECT_EQ(t.server->count(54), before + 5);
    EXPECT_EQ(t.typed(), "sixth");
    EXPECT_TRUE(v->SpamerPanel.get()->activeSelf());
    // Attempts while blocked neither pass nor count.
    for (const double step : {3.0, 3.0, 3.0}) {
        t.now += step;
        t.send("again");
        v->SendSticker("02");
        EXPECT_TRUE(v->SpamerPanel.get()->activeSelf());
    }
    EXPECT_EQ(t.server->count(54), before + 5);
    // The clock is now 111.1, which is 10.5 seconds after the block but only 1.5 after the last
    // attempt. Had an attempt restarted the block, the panel would still be up.
    t.now += 1.5;  // past ten seconds after the blocking attempt
    // A frame alone hides the panel; no new attempt is needed.
    t.s.frame();
    EXPECT_FALSE(v->SpamerPanel.get()->activeSelf());
    // Five of these six pass and the last blocks again, giving ten in all. Had the blocked
    // attempts counted, fewer would get through.
    for (int i = 0; i < 6; ++i) {
        t.now += 0.01;
        t.send("after");
    }
    EXPECT_EQ(t.server->count(54), before + 10);
    EXPECT_TRUE(v->SpamerPanel.get()->activeSelf());
}

TEST(FriendChat, PagingAsksOnceShowsTheCacheAndFreesTheLoadMoreRowAfterARefusalOrEmptyPage) {
    Chat t;
    auto chats = t.model<IChatModel>();
    // This line is in the cache before any history was asked for. Opening the chat requests the
    // first page and empties the cache, so the line does not mix with the page.
    chats->GetChatByUserKey("a")->Chats.push_back(Chat::at("old", "a", "me", 0));
    t.openChat();
    ASSERT_EQ(t.server->count(62), 1);
    EXPECT_EQ(t.state(), S::get_chat_message);
    EXPECT_TRUE(chats->GetChatByUserKey("a")->Chats.empty());
    EXPECT_TRUE(t.entry("a")->IsRequestChatData);

    // The page lists the older line first, while the chat shows the newest first, so h4 lands at
    // index 0. Page 1 of 2 leaves more to load, so the arrow shows.
    t.page({Chat::at("h3", "me", "a", 3), Chat::at("h4", "a", "me", 4)}, 1, 2);
    auto* v = t.chat();
    ASSERT_EQ(v->ChatList().size(), 2U);
    EXPECT_EQ(v->ChatList()[0].Id, "h4");
    EXPECT_EQ(t.row(0)->templateName(), "ChatPrefab_Another");
    EXPECT_EQ(t.row(1)->templateName(), "ChatPrefab_Me");
    EXPECT_TRUE(v->ChatList()[0].IsRead);
    EXPECT_TRUE(t.arrowShown());

    // A click while the page is awaited is ignored; a refusal frees the row.
    t.clickLoadMore();
    // The second click finds the row waiting, so the count rises from 1 to 2 and not to 3.
    t.clickLoadMore();
    EXPECT_EQ(t.server->count(62), 2);
    EXPECT_EQ(v->LoadingStatus(), LoadingTipStatus::WaitLoad);
    t.d().dispatch(62, reply(62, {{42, Value("FriendModule")}}, 5));
    t.s.frame(2);
    EXPECT_EQ(v->LoadingStatus(), LoadingTipStatus::None);

    t.clickLoadMore();
    EXPECT_EQ(t.server->count(62), 3);
    // An empty page adds no lines but ends the wait, so the same page can be asked for again
    // below.
    t.page({}, 2, 2);
    EXPECT_EQ(v->LoadingStatus(), LoadingTipStatus::None);

    t.clickLoadMore();
    // The older lines go behind those already shown, giving h4, h3, h2, h1. The page is the last,
    // so the arrow goes and a further click sends nothing.
    t.page({Chat::at("h1", "me", "a", 1), Chat::at("h2", "a", "me", 2)}, 2, 2);
    EXPECT_EQ(t.server->count(62), 4);
    ASSERT_EQ(v->ChatList().size(), 4U);
    EXPECT_EQ(v->ChatList()[3].Id, "h1");
    EXPECT_FALSE(t.arrowShown());
    t.clickLoadMore();
    EXPECT_EQ(t.server->count(62), 4);

    // The clear empties the window only; a second opening shows the cache.
    v->OnClearClick();
    EXPECT_TRUE(v->ChatList().empty());
    t.closeChat();
    // The reopened chat is read through t.chat() again, as v pointed to the view that was closed.
    t.openChat();
    EXPECT_EQ(t.server->count(62), 4);
    EXPECT_EQ(t.chat()->ChatList().size(), 4U);
}

TEST(FriendChat, PushedLinesReachOnlyTheirConversationThroughTheSharedCell) {
    Chat t;
    t.openChat();
    t.page({Chat::at("h1", "a", "me", 1)}, 1, 1);
    auto* v = t.chat();
    // The markup is placed in the text and also in the colour code, which would close its own tag
    // and open a size tag if it were inserted as it stands.
    auto hostile = Chat::at("x1", "a", "me", 5);
    hostile.Text = "<b>bold</b> <emoticon-1_02> <sprite=\"evil\">";
    hostile.ColorCode = "FF0000><size=90";
    t.event(202, 73, jsonOf(hostile));
    // This line is between c and the player, so it must not show in the chat with a. That leaves
    // three lines: h1, x1 and m1.
    t.event(202, 73, jsonOf(Chat::at("y1", "c", "me", 6)));
    auto own = Chat::at("m1", "me", "a", 7);
    // Without the sender's user data the line must still be taken as the player's own, which the
    // row's template proves below.
    own.SenderUserItem.reset();
    t.event(202, 73, jsonOf(own));
    t.s.frame(2);
    ASSERT_EQ(v->ChatList().size(), 3U);
    EXPECT_EQ(v->ChatList()[0].Id, "m1");
    EXPECT_EQ(v->ChatList()[1].Id, "x1");
    EXPECT_EQ(t.row(0)->templateName(), "ChatPrefab_Me");
    // Row 1 is x1, since the player's later line took row 0.
    auto* cell = t.row(1)->gameObject().getComponent<common::MobileChatOutPutCellVO>();
    ASSERT_NE(cell, nullptr);
    const std::string shown = cell->MsgText.get()->text();
    EXPECT_EQ(shown.find("<b>"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("<size"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("<sprite=\"evil\">"), std::string::npos) << shown;
    EXPECT_EQ(v->OutputText.get()->text().find("<b>"), std::string::npos);
}

}  // namespace
}  // namespace quorva::social::testing
