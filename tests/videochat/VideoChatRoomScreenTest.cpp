// The room screen inside a room: its click guard, gifts, buy-in, settings,
// credit and pot.
#include <gtest/gtest.h>

#include <limits>

#include "platform/ui/Slider.h"
#include "protocol/shared/ServerCodes.h"

#include "common/format/MoneyHelper.h"
#include "common/rooms/RoomEvent.h"
#include "common/rooms/RoomStateMachine.h"
#include "tests/videochat/VideoChatRoomFixture.h"
#include "tests/videochat/views/RoomScreen.h"
#include "videochat/VideoChatViewModel.h"
#include "videochat/views/room/VideoChatSettingView.h"

namespace quorva::videochat::testing {
namespace {

// The room's notices, buy-ins and screen changes are noted in vectors the
// listeners share, so the room's own teardown may still reach them.
struct RoomScreen : VideoChatRoom {
    VideoChatView* view = nullptr;
    engine::GameObject* object = nullptr;
    std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();

    RoomScreen() {
        auto& d = room().Dispatcher();
        d.addListener(common::RoomEvent::SHOW_BUYIN,
                      [heard = heard](const std::optional<std::int64_t>& c) {
                          heard->push_back("show_buyin=" + (c ? std::to_string(*c) : "none"));
                      });
        d.addListener(common::MessageEvent::QUICK_MESSAGE,
                      [heard = heard](const std::string& text) { heard->push_back(text); });
        d.addListener(common::PrefabEvent::ADD,
                      [heard = heard](const std::string& name) { heard->push_back("+" + name); });
        d.addListener(common::PrefabEvent::REMOVE,
                      [heard = heard](const std::string& name) { heard->push_back("-" + name); });
    }

    // Puts the room in the given stage and gives the player a credit before building the screen,
    // so the screen is created into a room that already has both. The frame runs before the two
    // lists are cleared; whatever the set-up sent or announced is thereby left out, and a test
    // sees just the effects of its own clicks.
    void open(std::int32_t state, std::int64_t credit) {
        staged(state);
        get<IVideoChatUserModel>()->VideoChatUserItem(chatUser("me", credit));
        object = &room().gameObject().createChild("Screen");
        view = &buildRoomScreen(*object);
        t.s.frame();
        t.server->sent.clear();
        heard->clear();
    }
    void later(double seconds) { t.s.clock.advance(seconds); }
    // The gift types sent with 110, in order.
    std::vector<std::string> gifts() const {
        std::vector<std::string> out;
        for (const auto& s : t.server->sent) {
            if (s.code == 110) {
                out.push_back(s.text(105).value_or("?"));
            }
        }
        return out;
    }
};

// Writes the gift as the request carries it. Types count from 0 while the buttons count from 1, so
// GiftButton4 is expected to send type 3.
std::string giftJson(std::int32_t type) {
    wire::VideoChatGiftItem g;
    g.GiftType = static_cast<protocol::VideoChatGiftCode>(type);
    return json::write(g);
}

TEST_F(RoomScreen, RaiseHandAndGiftsShareOneClickGuard) {
    open(3, 100);
    // The first click after opening passes; then 2 and 3 s after it are
    // refused, 3.5 s after it passes.
    view->RaisehandButton->press();
    later(2);
    view->GiftButton1->press();
    later(1);
    view->RaisehandButton->press();
    // Only 0.5 s after the last refused click but 3.5 s after the accepted one: this gift passing
    // shows that a refusal does not restart the guard's wait.
    later(0.5);
    view->GiftButton4->press();
    EXPECT_EQ(t.server->count(105), 1);
    EXPECT_EQ(gifts(), (std::vector<std::string>{giftJson(3)}));
    EXPECT_EQ(*heard, (std::vector<std::string>{"Please Slow Down!!", "Please Slow Down!!"}));
}

TEST_F(RoomScreen, AGiftOutsideALiveStageIsRefusedWithoutMovingTheGuard) {
    open(2, 100);
    // A minute is well past the guard's wait, so the refusal below comes from the stage and not
    // from a recent click.
    later(60);
    const auto before = view->LastClickTime;
    view->GiftButton2->press();
    EXPECT_EQ(view->LastClickTime, before);
    EXPECT_TRUE(gifts().empty());
    EXPECT_EQ(*heard, (std::vector<std::string>{"Not Available Now!!"}));

    // The stage goes live: the screen follows, and the guard still lets the
    // first gift through.
    get<IVideoChatStateMachine>()->StateFire(VideoChatTrigger::state_webcam_success);
    // No time has passed since the refused click; had it been recorded as a click, the guard would
    // refuse this one.
    view->GiftButton2->press();
    EXPECT_EQ(gifts(), (std::vector<std::string>{giftJson(1)}));
}

TEST_F(RoomScreen, AGiftIsSentWithCreditOrOpensTheBuyIn) {
    struct Row {
        std::int64_t credit;
        int button;
        std::vector<std::string> sent;
        std::vector<std::string> heard;
    };
    // The border lies between 0 and 1: a credit of 1 is enough to send, while 0 or a debt sends
    // nothing and passes the credit, sign included, to the buy-in.
    const Row rows[] = {
        {1, 1, {giftJson(0)}, {}},
        {500, 3, {giftJson(2)}, {}},
        {0, 4, {}, {"show_buyin=0"}},
        {-20, 1, {}, {"show_buyin=-20"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.credit);
        open(3, row.credit);
        view->OnGiftClick(row.button);
        EXPECT_EQ(gifts(), row.sent);
        EXPECT_EQ(*heard, row.heard);
        // Each row builds its own screen under the same room, so this one is destroyed and a frame
        // run before the next; otherwise the old screen would still be in the room.
        t.s.scene.destroy(*object);
        t.s.frame();
    }
}

TEST_F(RoomScreen, ButtonsOpenTheBuyInAndTheSettingsAndCreditAndPotFollowTheRoom) {
    open(1, 2500);
    EXPECT_EQ(view->UserCreditText->text(), "") << "the credit waits for its first update";
    // The buy-in gets 2500 while the credit text is still empty, so the amount does not depend on
    // what the screen shows.
    view->BuyinButton->press();
    view->SettingButton->press();
    view->CloseButton->press();
    const std::string settings(VideoChatViewModel::VideoChatSetting);
    EXPECT_EQ(*heard,
              (std::vector<std::string>{"show_buyin=2500", "+" + settings, "-" + settings}));

    get<IVideoChatUserModel>()->UpdateCredit(1234567);
    EXPECT_EQ(view->UserCreditText->text(), "1,234,567");

    // The largest 64-bit value is the hard case for a score that passes through floating point: as
    // a double it rounds up to 2 to the power of 63, one more than the type can hold.
    const std::int64_t top = std::numeric_limits<std::int64_t>::max();
    get<IVideoChatModel>()->UpdateWebcamItem(singer("u-kai", "Kai", top));
    // Sixty steps of 0.05 s run 3 s of frames, by which time the pot must stand exactly at the
    // final score.
    for (int i = 0; i < 60; ++i) {
        later(0.05);
        t.s.frame();
    }
    EXPECT_EQ(view->GoldPotText->score, top);
    // Too long for the pot's box with its commas: the short form.
    EXPECT_EQ(object->findChild("Pot")->getComponent<ui::Text>()->text(),
              common::MoneyHelper::ConvertMoney_3(top));

    // Gone: the room's events reach no screen any more.
    t.s.scene.destroy(*object);
    t.s.frame();
    // Nothing is asserted after this point; the check is that both updates run through with the
    // screen destroyed.
    get<IVideoChatUserModel>()->UpdateCredit(7);
    get<IVideoChatModel>()->UpdateWebcamItem(singer("u-kai", "Kai", 5));
}

// The settings screen inside the room: each action reaches the room and
// closes the screen; the invitation carries the room and nothing else.
TEST_F(RoomScreen, SettingsActionsReachTheRoomAndCloseTheScreen) {
    staged(3);
    using RT = common::RoomTrigger;
    for (RT trigger : {RT::room_state_status_success, RT::room_state_join, RT::room_state_joining,
                       RT::room_state_joined}) {
        get<common::IRoomStateMachine>()->StateFire(trigger);
    }
    std::vector<protocol::ChatItem> lines;
    room().Dispatcher().addListener(ioc::keyOf(protocol::ClientOperationCode::PublicChat),
                                    ioc::EventDispatcher::Listener([&lines](const ioc::Event& e) {
                                        if (const auto* line = e.dataAs<protocol::ChatItem>()) {
                                            lines.push_back(*line);
                                        }
                                    }));
    auto& object = room().gameObject().createChild("Settings");
    auto& v = object.addComponent<VideoChatSettingView>();
    v.InfoText = &screenPart(object, "Info").addComponent<ui::Text>();
    v.SoundSlider = &screenPart(object, "Sound").addComponent<ui::Slider>();
    v.TimeLimitButton = &screenPart(object, "Timer").addComponent<ui::Button>();
    t.s.frame();
    EXPECT_EQ(v.InfoText->text(), "Limited to 60 Seconds");
    t.server->sent.clear();
    heard->clear();

    // Traced in order: the timer closes the screen, the room setting adds its prefab and then
    // closes, the invitation and the close action each close. That gives four removals, with one
    // addition after the first of them.
    v.OnSettingTimerClick();
    v.OnRoomSettingClick();
    v.OnRoomInviteClick();
    v.OnCloseClick();
    EXPECT_EQ(t.server->count(107), 1);
    const std::string settings = "-" + std::string(VideoChatViewModel::VideoChatSetting);
    EXPECT_EQ(*heard, (std::vector<std::string>{settings, "+RoomSettingPrefab", settings, settings,
                                                settings}));
    ASSERT_EQ(lines.size(), 1u);
    const auto& line = lines[0];
    EXPECT_EQ(line.Type, protocol::ChatTypeCode::Public);
    EXPECT_EQ(line.Text, "Join Table");
    EXPECT_TRUE(line.IsBold && line.IsItalic && line.IsUnderLine);
    EXPECT_EQ(line.ColorCode, "E80000");
    ASSERT_TRUE(line.RoomItem);
    protocol::RoomItem link;
    link.RoomID = "R1";
    link.RoomType = 9;
    link.Name = "Table";
    // Comparing the JSON of both items covers every field that is written, so anything set beyond
    // the id, type and name would show as a difference.
    EXPECT_EQ(json::write(*line.RoomItem), json::write(link));
}

}  // namespace
}  // namespace quorva::videochat::testing
