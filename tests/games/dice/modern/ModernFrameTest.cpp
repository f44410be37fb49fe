/*
 * Checks the frame around the modern dice table: dealer name, picture and description, the two
 * dealer panels, the action line, and the Deal and Close buttons. frame() builds the view in a
 * ModernRoom, and the tests then change dealers, state or credit and dispatch events. What the
 * frame draws depends on the room's state at the time, both at registration and on each later
 * change, so the order of dealers(), state() and frame() is part of every scenario. Picture tests
 * also replace the image loader's HTTP client, so answers arrive only when the test gives them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/images/LoadRemoteImage.h"
#include "games/dice/DiceEvent.h"
#include "games/dice/layouts/modern/ModernDiceGameView.h"
#include "games/dice/models/IDiceMessageModel.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/image/Image.h"
#include "tests/games/dice/modern/ModernTableFixture.h"
#include "tests/support/HeardSounds.h"

namespace quorva::games::dice::testing {
namespace {

using Frame = ModernDiceGameView;

// Sprites are compared by shared pointer, so a match means this very object was set and not merely
// one with the same name.
const ui::SpritePtr kDefault = std::make_shared<const ui::Sprite>(ui::Sprite{"default", {}, {}});
const ui::Color kBlue{0, 0, 1, 1};

// Each call adds another view to the same room, and earlier ones stay alive and keep listening
// until they are destroyed.
Frame& frame(ModernRoom& t) {
    return t.screen<Frame>([](engine::GameObject& o, Frame& v) {
        v.BtnDeal = &labelledButton(o, "BtnDeal");
        v.DealerImage = &imageChild(o, "Picture");
        v.DealerName = &textChild(o, "Name");
        v.DealerDesc = &textChild(o, "Desc");
        v.PlayerDealerInfoBoder = &imageChild(o, "PlayerPanel");
        v.TxtPlayerDealerMoney = &textChild(o, "PlayerMoney");
        v.TxtPlayerDealerTotalBet = &textChild(o, "PlayerTotal");
        v.QuorvaDealerInfoBoder = &imageChild(o, "HousePanel");
        v.TxtQRDealerBetValue = &textChild(o, "HouseTotal");
        v.TxtLogAction = &textChild(o, "Log");
        v.TxtRoomInfo = &textChild(o, "Room");
        v.BtnClose = &labelledButton(o, "BtnClose");
        v.DefaultDealer = kDefault;
        v.ColorBlue = kBlue;
        // The placeholder texts separate a field that was left alone, still "template", from one
        // that was set to an empty string.
        v.DealerDesc->setText("template");
        v.TxtLogAction->setText("<b>template</b>");
    });
}

bool dealShown(const Frame& v) {
    return v.BtnDeal->gameObject().activeSelf();
}

TEST(ModernDiceGameView, RegistrationDrawsTheDealerByState) {
    ModernRoom t;
    t.present("kai", "Kai", "Deals all night");
    t.dealers("kai", "Kai", 60000000, 0, 7000);
    // The state is set before the view exists, so everything below is drawn by registration and
    // not by a state event.
    t.state(1);
    auto& waiting = frame(t);
    EXPECT_TRUE(dealShown(waiting));
    EXPECT_EQ(waiting.DealerName->text(), "Wait for dealer...");
    EXPECT_EQ(waiting.DealerImage->sprite(), kDefault);
    EXPECT_EQ(waiting.DealerDesc->text(), "template");
    // Registering in state 1 still draws the dealer's credit. Only the arrival of state 1 at an
    // existing frame writes $0, as a later test shows.
    EXPECT_EQ(waiting.TxtPlayerDealerMoney->text(), "$60,000,000");

    t.state(3);
    auto& betting = frame(t);
    EXPECT_FALSE(dealShown(betting));
    EXPECT_EQ(betting.DealerName->text(), "Kai");
    EXPECT_EQ(betting.DealerDesc->text(), "Deals all night");
    // A user without an avatar record shows the default picture.
    EXPECT_EQ(betting.DealerImage->sprite(), kDefault);
    EXPECT_EQ(betting.TxtPlayerDealerTotalBet->text(), "$7,000");

    // An empty key means that no player deals, so the house name and the default picture take
    // over.
    t.dealers("", "", 0, 0);
    t.state(3);
    EXPECT_EQ(betting.DealerName->text(), "Quorva");
    EXPECT_EQ(betting.DealerImage->sprite(), kDefault);
}

TEST(ModernDiceGameView, ADealerWhoLeftTheRoomShowsTheRecordsNameAndTheDefaultPicture) {
    ModernRoom t;
    // "gone" has a dealer record but was never made present, so there is no user to take a
    // description or avatar from.
    t.dealers("gone", "<b>Gone</b>", 100, 0);
    t.state(3);
    auto& v = frame(t);
    EXPECT_EQ(v.DealerName->text(), "<b>Gone</b>");
    // Names come from users, so rich text is off and the tags appear as plain characters.
    EXPECT_FALSE(v.DealerName->richText());
    EXPECT_EQ(v.DealerDesc->text(), "");
    EXPECT_EQ(v.DealerImage->sprite(), kDefault);
}

// Pictures answered when the test says; a picture body is a 2x2 PNG.
struct Pictures {
    // Installs a fake client for the image loader, which is shared by the whole process. The
    // destructor puts back an empty setup so that later tests do not use this client.
    std::shared_ptr<http::FakeHttpClient> http = std::make_shared<http::FakeHttpClient>();
    ui::SpritePtr fallback = std::make_shared<const ui::Sprite>(ui::Sprite{"avatar", {}, {}});
    Pictures() {
        auto resources = std::make_shared<engine::Resources>();
        // Registered under the loader's default avatar name, so a failed load yields this sprite,
        // which is a different object from kDefault.
        resources->add<ui::Sprite>(std::string(common::LoadRemoteImage::defaultAvatar), fallback);
        common::LoadRemoteImage::Use({http, resources, {}, {}});
    }
    ~Pictures() { common::LoadRemoteImage::Use({}); }
    static http::HttpResult picture() {
        // A 2x2 image with four bytes per pixel takes 2 * 2 * 4 = 16 bytes.
        image::Image img{2, 2, std::vector<std::uint8_t>(16, 200)};
        http::HttpResult r;
        r.outcome = http::Outcome::Success;
        r.status = 200;
        r.body = image::encodePng(img);
        return r;
    }
    static http::HttpResult missing() {
        http::HttpResult r;
        r.outcome = http::Outcome::HttpError;
        r.status = 404;
        return r;
    }
};

// The literal last-finished load could show a dealer who is gone.
TEST(ModernDiceGameView, OnlyTheCurrentDealersPictureLands) {
    // Declared before the room so that it is destroyed after it, and the room never outlives the
    // loader setup it uses.
    Pictures pictures;
    ModernRoom t;
    t.present("kai", "Kai", "", "https://img.test/kai.png");
    t.present("mia", "Mia", "", "https://img.test/mia.png");
    t.dealers("kai", "Kai", 1, 0);
    t.state(3);
    auto& v = frame(t);
    // A frame has to pass for the request to go out. Without it, Kai's load might be replaced
    // before it was ever sent.
    t.s.frame();
    t.dealers("mia", "Mia", 1, 0);
    t.state(3);
    t.s.frame();
    // Both requests are now open and unanswered, which makes it possible to answer them in the
    // wrong order.
    ASSERT_EQ(pictures.http->sent().size(), 2U);
    // Mia's picture fails on purpose: her result is then the fallback sprite, and a late picture
    // of Kai would be easy to tell from it.
    ASSERT_TRUE(pictures.http->respond("https://img.test/mia.png", Pictures::missing()));
    t.s.frame(3);
    EXPECT_EQ(v.DealerImage->sprite(), pictures.fallback);
    ASSERT_TRUE(pictures.http->respond("https://img.test/kai.png", Pictures::picture()));
    t.s.frame(3);
    EXPECT_EQ(v.DealerName->text(), "Mia");
    EXPECT_EQ(v.DealerImage->sprite(), pictures.fallback) << "Kai's picture landed after Mia's";
}

TEST(ModernDiceGameView, FrameColoursFollowThePlayerDealerAndTheHouseTotal) {
    struct Row {
        const char* player;
        std::int64_t houseTotal;
        bool playerLit;
        bool houseLit;
    };
    // The player panel is lit when there is a player dealer. The house panel is lit when there is
    // none or when the house total is above 0, so "kai" with 900 lights both.
    for (const Row row : {Row{"", 0, false, true}, Row{"", 900, false, true},
                          Row{"kai", 0, true, false}, Row{"kai", 900, true, true}}) {
        ModernRoom t;
        auto& v = frame(t);
        t.dealers(row.player, "Kai", 1, row.houseTotal);
        const auto lit = [](bool on) { return on ? ui::Color::yellow() : kBlue; };
        EXPECT_EQ(v.PlayerDealerInfoBoder->color(), lit(row.playerLit)) << row.player;
        EXPECT_EQ(v.QuorvaDealerInfoBoder->color(), lit(row.houseLit))
            << row.player << " " << row.houseTotal;
        EXPECT_EQ(v.TxtQRDealerBetValue->text(), row.houseTotal ? "$900" : "$0");
    }
}

TEST(ModernDiceGameView, APlayerDealerUpdateAtTheDrawsEndKeepsTheCreditText) {
    ModernRoom t;
    auto& v = frame(t);
    t.dealers("kai", "Kai", 1000, 0, 10);
    t.state(8);
    // In state 8 the total bet follows the update to $20 while the credit text stays at $1,000.
    // The same update sent again in state 9 shows $2,500.
    t.dealers("kai", "Kai", 2500, 0, 20);
    EXPECT_EQ(v.TxtPlayerDealerMoney->text(), "$1,000");
    EXPECT_EQ(v.TxtPlayerDealerTotalBet->text(), "$20");
    t.state(9);
    t.dealers("kai", "Kai", 2500, 0, 20);
    EXPECT_EQ(v.TxtPlayerDealerMoney->text(), "$2,500");
}

// Waiting for a dealer draws the empty table and leaves the room's dealer
// records as the server set them.
TEST(ModernDiceGameView, TheStatesWriteTheLineDealButtonAndEmptyTable) {
    ModernRoom t;
    t.dealers("kai", "Kai", 5000, 300, 40);
    auto& v = frame(t);
    // Gives the message list an entry, so finding it empty after state 1 proves that it was
    // cleared.
    t.model<IDiceMessageModel>()->AddAll(DiceActivityItemData(1, std::string("notice")));
    t.state(1);
    EXPECT_TRUE(dealShown(v));
    EXPECT_EQ(v.DealerName->text(), "Wait for dealer...");
    EXPECT_EQ(v.TxtLogAction->text(), "");
    EXPECT_EQ(v.TxtPlayerDealerMoney->text(), "$0");
    EXPECT_EQ(v.TxtQRDealerBetValue->text(), "$0");
    EXPECT_EQ(v.TxtPlayerDealerTotalBet->text(), "$0");
    EXPECT_EQ(v.PlayerDealerInfoBoder->color(), kBlue);
    EXPECT_EQ(v.QuorvaDealerInfoBoder->color(), ui::Color::yellow());
    EXPECT_TRUE(t.model<IDiceMessageModel>()->AllList().empty());
    auto& dealers = *t.model<IDiceDealerModel>();
    // The texts above went to zero, but the records still hold "kai" and 300. Clearing the model
    // as well would wipe values that only the server sets.
    EXPECT_EQ(dealers.PlayerDealerItem()->Userkey, "kai");
    EXPECT_EQ(dealers.ServerDealerItem()->TotalBetAmount, 300);

    const std::pair<int, const char*> rows[] = {
        {3, "Place Your Bet"}, {4, "Stop Betting"}, {5, "Stop Betting"}, {8, "Stop Betting"}};
    for (const auto& [state, line] : rows) {
        t.state(state);
        EXPECT_EQ(v.TxtLogAction->text(), line) << state;
        EXPECT_FALSE(dealShown(v)) << state;
    }
}

TEST(ModernDiceGameView, TheLineNarratesEveryBetAndMoveAsPlainTextCreditOrNone) {
    ModernRoom t;
    auto& v = frame(t);
    t.asked.clear();
    auto& d = t.room.Dispatcher();
    // The first number is the player's credit and carries the currency sign, while the stake does
    // not. Box 8 is written as "Big".
    d.dispatch(DiceEvent::BET_EVENT, BetItem{"hoa", "u-hoa", 1250000, 8, 10, 50000});
    EXPECT_EQ(v.TxtLogAction->text(), "hoa $1,250,000 bets 50,000 on Big");
    EXPECT_FALSE(v.TxtLogAction->richText());
    // The line shows the fifth value, 2,000,000, and not the 100 before it. Tags in the name stay
    // visible because rich text is off.
    d.dispatch(DiceEvent::MOVE_EVENT, MoveItem{"<i>mia</i>", "u-mia", 7, 100, 2000000, 2, 7});
    EXPECT_EQ(v.TxtLogAction->text(), "<i>mia</i> $7 move 2,000,000 from Two to Small");
    // Code 9 has no word, so the number itself is printed.
    d.dispatch(DiceEvent::BET_EVENT, BetItem{"hoa", "u-hoa", 10, 9, 10, 5});
    EXPECT_EQ(v.TxtLogAction->text(), "hoa $10 bets 5 on 9");
    // Credit 0 throughout: nobody asked for the buy-in.
    EXPECT_TRUE(t.asked.empty());
    d.dispatch("show_message", std::string("Table closes soon"));
    EXPECT_EQ(v.TxtLogAction->text(), "Table closes soon");
    // The payload is a number instead of a string, so the notice is ignored and the earlier text
    // remains.
    d.dispatch("show_message", 5);
    EXPECT_EQ(v.TxtLogAction->text(), "Table closes soon");
}

TEST(ModernDiceGameView, AnyPositiveWinPlaysAllInOnce) {
    ModernRoom t;
    auto& v = frame(t);
    auto sounds = std::make_shared<quorva::testing::HeardSounds>();
    // Swapped in after registration, so the frame must read this field when a win arrives and not
    // keep an earlier model.
    v.roomSoundModel = sounds;
    auto& d = t.room.Dispatcher();
    for (std::int64_t total : {0, -5}) {
        WinItem own{"Me", "me"};
        own.TotalWin = total;
        d.dispatch(DiceEvent::EVENT_USER_WIN, own);
    }
    EXPECT_TRUE(sounds->played.empty());
    // The win belongs to another user and still plays the sound: only the total is checked, not
    // the key.
    WinItem stranger{"Mia", "u-mia"};
    stranger.TotalWin = 300;
    d.dispatch(DiceEvent::EVENT_USER_WIN, stranger);
    EXPECT_EQ(sounds->played, std::vector<std::string>{"all_in"});
}

TEST(ModernDiceGameView, TheDealAsksForTheBuyInBelowTheRequiredCredit) {
    struct Row {
        std::int64_t credit;
        std::vector<std::string> asked;
    };
    // Credit 0 never sends the deal request (102) and asks for the buy-in twice. 4999 sends it and
    // then asks once, while exactly 5000 is enough and only sends it.
    for (const auto& row : {Row{0, {"show_buyin", "show_buyin"}}, Row{4999, {"102", "show_buyin"}},
                            Row{5000, {"102"}}}) {
        ModernRoom t;
        t.requiredToDeal(5000);
        t.credit(row.credit);
        t.state(1);
        auto& v = frame(t);
        // Creating the frame without credit may already have asked for the buy-in, so only what
        // the press adds is compared.
        t.asked.clear();
        v.BtnDeal->onClick();
        EXPECT_EQ(t.asked, row.asked) << row.credit;
    }
}

TEST(ModernDiceGameView, CloseLeavesTheRoomAndRemovalUnhooksTheFrame) {
    // Outlives the room: the room's own destruction dispatches "context_destroy".
    int destroyed = 0;
    ModernRoom t;
    auto& v = frame(t);
    common::testing::Logged logged;
    t.room.Dispatcher().addListener("context_destroy", [&] { ++destroyed; });
    t.s.scene.destroyImmediate(v.gameObject());
    EXPECT_TRUE(logged.has(log::Level::Info, "DiceMediator OnRemove"));
    // The frame is gone by now. A listener left behind would write into destroyed texts, so this
    // dispatch must pass without effect.
    t.room.Dispatcher().dispatch(DiceEvent::BET_EVENT, BetItem{"hoa", "u-hoa", 1, 8, 10, 5});
    auto& again = frame(t);
    again.BtnClose->onClick();
    EXPECT_TRUE(logged.has(log::Level::Info, "ModernDiceGameMediator OnClose"));
    // Counts the close press alone: removing the first frame did not raise the event, and the room
    // is still alive when the count is read.
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace quorva::games::dice::testing
