/*
 * Drives the message box and the quick-message lines through a running lobby. Each test builds a
 * ReadyLobby, sends an event or calls the view, steps frames where time matters, and then reads
 * text, active state or opacity back from the object tree. Room joins are caught by a listener on
 * the same dispatcher that delivers the messages, so a test can tell whether a click on the box
 * led anywhere.
 */
#include <gtest/gtest.h>

#include "lobby/messages/MobileQuickMessageView.h"
#include "platform/ui/RichText.h"
#include "tests/lobby/LobbyFixture.h"

namespace quorva::lobby::testing {
namespace {

using S = common::MainStates;
using T = common::MainTrigger;

constexpr const char* kBox = "MainContext/MessageLayer/MessagePrefab/Box/";

// Brings the lobby from login_success to the ready state. The join listener is added first, so it
// is in place before any screen exists. One frame runs after the controller is added and another
// after the trigger, before a test looks for the prefabs.
struct ReadyLobby : Lobby {
    std::vector<protocol::RoomItem> joins;
    ReadyLobby() : Lobby(S::login_success) {
        main->Dispatcher().addListener("room_forward_join", [this](const ioc::Event& e) {
            joins.push_back(*e.dataAs<protocol::RoomItem>());
        });
        addController();
        frame();
        fire(T::state_ready);
        frame();
    }
    void message(std::string text) {
        common::MessageItem item;
        item.Message = std::move(text);
        main->Dispatcher().dispatch("main_message", item);
    }
    bool boxShown() {
        return driver.find("MainContext/MessageLayer/MessagePrefab/Box")->activeSelf();
    }
    // Takes a path relative to the box, such as "Panel/TitleText".
    std::string text(const char* path) { return driver.textOf(std::string(kBox) + path); }
};

TEST(MessageBox, ShowsTheLatestMessageAndItsRoomLink) {
    ReadyLobby t;
    ASSERT_NE(t.shown("MessagePrefab"), nullptr);
    EXPECT_FALSE(t.boxShown());

    // Each tagged part feeds its own text field, and the coin amount is grouped by thousands.
    t.message("<tittle>CHECK COIN</tittle><message>You have</message><coin>1234567</coin>");
    EXPECT_TRUE(t.boxShown());
    EXPECT_EQ(t.text("Panel/TitleText"), "CHECK COIN");
    EXPECT_EQ(t.text("Panel/MessageText"), "You have");
    EXPECT_EQ(t.text("Panel/Value/ValueText"), "1,234,567");  // shown without its mark-up
    EXPECT_TRUE(t.driver.find(std::string(kBox) + "Panel/Value/Coin")->activeSelf());
    t.driver.click(std::string(kBox) + "Panel/Value");  // no room: inert
    EXPECT_TRUE(t.joins.empty());
    EXPECT_TRUE(t.boxShown());

    // The room part is JSON. The value line is built as "Description - Name", and the coin icon is
    // hidden because no amount is shown.
    t.message(R"(<tittle>Join Room</tittle><message> </message><roomitem>{"RoomID":"r9",)"
              R"("Name":"<b>Lucky</b>","Description":"Tien Len","RoomType":5}</roomitem>)");
    EXPECT_EQ(t.text("Panel/Value/ValueText"), "Tien Len - <b>Lucky</b>");  // literally
    EXPECT_FALSE(t.driver.find(std::string(kBox) + "Panel/Value/Coin")->activeSelf());
    ASSERT_TRUE(t.driver.click(std::string(kBox) + "Panel/Value"));
    ASSERT_EQ(t.joins.size(), 1u);
    EXPECT_EQ(t.joins[0].RoomID, "r9");
    EXPECT_FALSE(t.boxShown());

    t.message("<message>second</message>");  // an earlier room link is gone
    EXPECT_EQ(t.text("Panel/Value/ValueText"), "");
    // With no room behind it the click changes nothing: the join count stays at 1 and the box
    // stays open.
    t.driver.click(std::string(kBox) + "Panel/Value");
    EXPECT_EQ(t.joins.size(), 1u);
    EXPECT_TRUE(t.boxShown());
    ASSERT_TRUE(t.driver.click(std::string(kBox) + "Panel/CloseButton"));
    EXPECT_FALSE(t.boxShown());

    // The box was closed just above, so a payload of the wrong type that opened it would show up
    // here.
    t.main->Dispatcher().dispatch("main_message", std::string("not an item"));
    EXPECT_FALSE(t.boxShown());
}

TEST(MessageBox, AnEscapedRoomPartStillLinksTheRoom) {
    ReadyLobby t;
    const std::string json =
        R"({"RoomID":"r7","Name":"A&B","Description":"</roomitem><roomitem>x","RoomType":5})";
    // Escaping the JSON first keeps the closing tag inside Description from ending the room part
    // early. The box has to undo the escaping before it reads the JSON, which is why both the
    // shown text and the joined room's name hold a plain "A&B".
    t.message("<tittle>Join Room</tittle><message> </message><roomitem>" +
              ui::escapeRichText(json) + "</roomitem>");
    EXPECT_EQ(t.text("Panel/Value/ValueText"), "</roomitem><roomitem>x - A&B");  // literally
    ASSERT_TRUE(t.driver.click(std::string(kBox) + "Panel/Value"));
    ASSERT_EQ(t.joins.size(), 1u);
    EXPECT_EQ(t.joins[0].RoomID, "r7");
    EXPECT_EQ(t.joins[0].Name, "A&B");
}

TEST(QuickMessages, LinesStayThenFadeAndANewTextRestartsAtOnce) {
    ReadyLobby t;
    auto* screen = t.shown("ErrorPrefab");
    ASSERT_NE(screen, nullptr);
    auto& view = *screen->getComponent<MobileQuickMessageView>();
    view.Init();
    // Reads the opacity of one line from its own CanvasGroup, so Center and Top can be checked
    // separately.
    auto alpha = [&](const char* line) {
        return t.driver.find(std::string("MainContext/MessageLayer/ErrorPrefab/") + line)
            ->getComponent<ui::CanvasGroup>()
            ->alpha();
    };
    t.frame();
    EXPECT_EQ(alpha("Center"), 0.0f);  // both lines start transparent
    EXPECT_EQ(alpha("Top"), 0.0f);

    view.SpawnCenterMessage("<b>Saved</b>");
    EXPECT_EQ(alpha("Center"), 1.0f);
    EXPECT_EQ(t.driver.textOf("MainContext/MessageLayer/ErrorPrefab/Center"), "<b>Saved</b>");
    // A frame is 0.02 s here, so 40 frames make 0.8 s and the 50 after them reach 1.8 s.
    t.frame(40);  // 0.8 s: still fully shown
    EXPECT_EQ(alpha("Center"), 1.0f);
    t.frame(50);  // 1.8 s: fading
    EXPECT_GT(alpha("Center"), 0.0f);
    EXPECT_LT(alpha("Center"), 1.0f);
    view.SpawnCenterMessage("again");  // during the fade: full at once, timer restarted
    EXPECT_EQ(alpha("Center"), 1.0f);
    // This is 0.8 s after the restart but 2.6 s after the first text; a timer that had kept
    // running would have faded the line by now.
    t.frame(40);
    EXPECT_EQ(alpha("Center"), 1.0f);
    // Now 240 frames, or 4.8 s, after the restart, the fade has run to its end.
    t.frame(200);
    EXPECT_EQ(alpha("Center"), 0.0f);

    protocol::ChatItem chat;
    chat.Type = protocol::ChatTypeCode::Public;
    chat.Text = std::string("hi <3");
    chat.SenderUserItem = protocol::UserItem{};
    chat.SenderUserItem->UserName = std::string("<i>eve</i>");
    EXPECT_EQ(MobileQuickMessageView::TopLineOf(chat), "<i>eve</i>: hi <3");
    view.SpawnTopMessage(chat);
    EXPECT_EQ(t.driver.textOf("MainContext/MessageLayer/ErrorPrefab/Top"), "<i>eve</i>: hi <3");
    // The sender is still set, so it is the type alone that drops the name from the line.
    chat.Type = protocol::ChatTypeCode::System;
    EXPECT_EQ(MobileQuickMessageView::TopLineOf(chat), "hi <3");
}

TEST(QuickMessages, EventsReachTheLinesAndGlobalChatFollowsTheSetting) {
    ReadyLobby t;
    t.frame();
    t.main->Dispatcher().dispatch("quick_message", std::string("Profile updated."));
    EXPECT_EQ(t.driver.textOf("MainContext/MessageLayer/ErrorPrefab/Center"), "Profile updated.");

    protocol::ChatItem chat;
    chat.Type = protocol::ChatTypeCode::System;
    chat.Text = std::string("Messages Cleared!");
    // The setting changes while the view is already up, so it has to be read when an event
    // arrives. The same line is sent twice, and only the setting differs.
    t.store->set("setting_is_global_chat", "0");
    t.main->Dispatcher().dispatch("public_message", chat);
    EXPECT_EQ(t.driver.textOf("MainContext/MessageLayer/ErrorPrefab/Top"), "");
    t.store->set("setting_is_global_chat", "1");
    t.main->Dispatcher().dispatch("public_message", chat);
    EXPECT_EQ(t.driver.textOf("MainContext/MessageLayer/ErrorPrefab/Top"), "Messages Cleared!");
}

TEST(QuickMessages, BackgroundIsTheTextHeightPlusPadding) {
    ReadyLobby t;
    auto& line = *t.driver.find("MainContext/MessageLayer/ErrorPrefab/Center")
                      ->getComponent<ErrorMessageItem>();
    line.SetData("short");
    // Copied out before the second SetData, which resizes this same background.
    const float one = line.imgBackground->gameObject().getComponent<ui::RectTransform>()->height();
    // Long enough to wrap, so the text needs more height than "short" does. Comparing the two
    // heights rules out a background of fixed size.
    line.SetData(std::string(400, 'w') + " end");
    const float many = line.imgBackground->gameObject().getComponent<ui::RectTransform>()->height();
    EXPECT_EQ(many, line.txtMessage->preferredHeight() + 20);
    EXPECT_GT(many, one);
}

}  // namespace
}  // namespace quorva::lobby::testing
