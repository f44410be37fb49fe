/*
 * Tests one seat of the table: the turn timer, the pass mark, the money boxes, the avatar lookup
 * and the timed effects. The fixture builds a seat with real models, a hand-driven clock and a
 * fake HTTP client, and puts the game into the playing state. Tests feed player records to
 * UpdatePlayer(), which decides anew what the seat shows, and step time with run() to watch timers
 * and picture requests. ClearData() empties the seat, and several tests check that nothing of the
 * previous holder survives it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TableFixture.h"
#include "common/format/MoneyHelper.h"
#include "common/images/LoadRemoteImage.h"
#include "games/tienlen/views/mobile/TienLenEffectHandlerMobileView.h"
#include "games/tienlen/views/mobile/ToggleButton.h"
#include "platform/engine/Resources.h"
#include "platform/http/FakeHttpClient.h"

namespace quorva::games::tienlen::testing {
namespace {

// The game state in which a turn timer may run; the "not playing" row uses 1 for the contrary.
constexpr std::int32_t kPlay = 2;

struct SeatTest : ::testing::Test {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& root = scene.createObject("Seats");
    std::shared_ptr<TienLenGameModel> game = std::make_shared<TienLenGameModel>();
    std::shared_ptr<common::MainUserModel> me = std::make_shared<common::MainUserModel>();
    std::shared_ptr<common::RoomUserListModel> users =
        std::make_shared<common::RoomUserListModel>();
    std::shared_ptr<http::FakeHttpClient> http = std::make_shared<http::FakeHttpClient>();
    TienLenSlotMobileView* seat = nullptr;

    SeatTest() {
        root.addComponent<ui::RectTransform>().setSizeDelta({1280, 720});
        game->dispatcher = std::make_shared<ioc::EventDispatcher>();
        me->dispatcher = std::make_shared<ioc::EventDispatcher>();
        users->dispatcher = std::make_shared<ioc::EventDispatcher>();
        auto user = std::make_shared<protocol::UserItem>();
        user->UserKey = "me";
        me->UserItem(user);
        auto resources = std::make_shared<engine::Resources>();
        resources->add<ui::Sprite>("Images/defaultAvatar", std::make_shared<const ui::Sprite>(
                                                               ui::Sprite{"avatar", {}, {}}));
        // The loader's client and resources are set for the whole class, not for this seat, so the
        // destructor has to reset them.
        common::LoadRemoteImage::Use({http, resources, {}, {}});
        seat = &makeSeat(scene, root, 0);
        seat->gameModel = game;
        seat->mainUserModel = me;
        seat->UserListModel = users;
        // Set before the first update, as timers start only in this state.
        game->GameState(kPlay);
        engine::runFrames(scene, clock, 0.02, 1);
    }

    // By default a player who is in the game and in the round with 13 cards. The remaining time of
    // 0 means that no timer starts unless a test passes one.
    static PlayerItemPtr record(const std::string& key, std::int64_t remain = 0,
                                std::int64_t think = 22) {
        auto item = std::make_shared<protocol::tienlen::PlayerItem>();
        item->UserKey = key;
        item->UserName = key;
        item->isOnGame = true;
        item->isOnLine = true;
        item->RemainCards = 13;
        item->RemainTime = remain;
        item->ThinkingTime = think;
        return item;
    }
    // Drops the fake client and resources from the shared loader, so they don't reach into the
    // next test.
    ~SeatTest() override { common::LoadRemoteImage::Use({}); }

    static protocol::UserItem user(const std::string& key, const std::string& url) {
        protocol::UserItem item;
        item.UserKey = key;
        // The avatar part has to be created before its URL can be set through the arrow.
        item.AvatarItem = protocol::AvatarItem{};
        item.AvatarItem->AvatarUrl = url;
        return item;
    }
    // A 404 answer. Tests use it to complete a request without picture data.
    static http::HttpResult failed() {
        return {http::Outcome::HttpError, 404, "gone", {}, std::nullopt};
    }
    void run(double seconds) {
        // Adding 0.5 rounds to whole frames of 0.1 s, so 14.9 s is 149 frames and not 148.
        engine::runFrames(scene, clock, 0.1, static_cast<int>(seconds * 10 + 0.5));
    }
    float fill() const { return seat->CountDown->fillAmount(); }
    ui::Color ring() const { return seat->CountDown->color(); }
};

// A timer needs the playing state, a player in the game, a remaining time above 0 and not above
// the thinking time, and a seat that is in the round or let back by a hot group. So 15 of 22 runs,
// while 0 and 30 of 22 do not. A passed seat turns grey with "Skip", except when no cards are
// left: that player has finished and did not pass.
TEST_F(SeatTest, RecordAndStateDecideTimerSkipAndMoneyBox) {
    struct Row {
        const char* name;
        std::int32_t state;
        std::int64_t remain, think;
        bool isOnGame, isOnLine, hot;
        std::int32_t remainCards;
        bool timer;
        const char* skip;
        bool grey;
    } rows[] = {
        {"running turn", kPlay, 15, 22, true, true, false, 13, true, "", false},
        {"remain 0", kPlay, 0, 22, true, true, false, 13, false, "", false},
        {"remain above thinking", kPlay, 30, 22, true, true, false, 13, false, "", false},
        {"not playing", 1, 15, 22, true, true, false, 13, false, "", false},
        {"not in game", kPlay, 15, 22, false, true, false, 13, false, "", false},
        {"passed", kPlay, 15, 22, true, false, false, 5, false, "Skip", true},
        {"let back by a hot group", kPlay, 15, 22, true, false, true, 5, true, "", false},
        {"passed, no cards left keeps the mark", kPlay, 0, 22, true, false, false, 0, false, "",
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one seat, so each starts from an emptied one.
        seat->ClearData();
        // The state has to be set before UpdatePlayer(), which reads it when it decides on the
        // timer.
        game->GameState(row.state);
        auto item = record("p1", row.remain, row.think);
        item->isOnGame = row.isOnGame;
        item->isOnLine = row.isOnLine;
        item->isOnLineByHotCard = row.hot;
        item->RemainCards = row.remainCards;
        seat->UpdatePlayer(item);
        EXPECT_EQ(seat->IsCounting(), row.timer);
        EXPECT_EQ(seat->SkipText->text(), row.skip);
        EXPECT_EQ(seat->PlayerAvatar->color() != ui::Color::white(), row.grey);
        EXPECT_EQ(seat->NameText->text(), "p1");
        EXPECT_FALSE(seat->ObjChipInfo->activeSelf());
        EXPECT_FALSE(seat->SitImage->activeSelf());
    }
    seat->UpdatePlayer(record("me"));
    EXPECT_TRUE(seat->ObjChipInfo->activeSelf()) << "only the own seat shows the money box";
}

TEST_F(SeatTest, NamesArePlainTextAndEmptyingResetsTheSeat) {
    auto item = record("<b>x</b>");
    seat->UpdatePlayer(item);
    // Rich text is off, so tags in a name appear as typed and need no escaping.
    EXPECT_FALSE(seat->NameText->richText());
    EXPECT_EQ(seat->NameText->text(), "<b>x</b>");
    EXPECT_EQ(seat->PlayerKey(), "<b>x</b>");
    // Reading the flag also clears it: the first call reports the change, the second finds none.
    EXPECT_TRUE(seat->IsDirty());
    EXPECT_FALSE(seat->IsDirty());

    seat->ClearData();
    EXPECT_EQ(seat->PlayerKey(), "");
    EXPECT_EQ(seat->PlayerName, "");
    EXPECT_EQ(seat->NameText->text(), "");
    EXPECT_TRUE(seat->SitImage->activeSelf());
    EXPECT_FALSE(seat->Info->activeSelf());
    EXPECT_EQ(seat->PlayerAvatar->sprite(), nullptr);
}

TEST_F(SeatTest, CreditAndHoldBox) {
    seat->SetPlayerCredit(0);
    EXPECT_EQ(seat->PlayerBalance->text(), "0");
    seat->SetPlayerCredit(1234567);
    EXPECT_EQ(seat->PlayerBalance->text(), common::MoneyHelper::ConvertMoneyWithComma(1234567));
    // Must be set before SetHoldCredit(), which splits the amount by it: of 5000 the base 2000
    // shows as held and the other 3000 as won.
    seat->BaseHold = 2000;
    seat->SetHoldCredit(5000, true);
    EXPECT_TRUE(seat->ChipInfoBox->gameObject().activeSelf());
    EXPECT_EQ(seat->ChipInfoBox->Holding->text(), common::MoneyHelper::ConvertMoney_3(2000));
    EXPECT_EQ(seat->ChipInfoBox->TxtWinAmount->text(), common::MoneyHelper::ConvertMoney_3(3000));
    seat->SetHoldCredit(5000, false);
    EXPECT_FALSE(seat->ChipInfoBox->gameObject().activeSelf());
}

TEST_F(SeatTest, RealTimerRunsTwoSecondsShortAndTurnsRedAtAQuarter) {
    // The timer takes 2 s off both times, so it runs 20 s and starts at 20 / 20, a full ring.
    auto item = record("p1", 22, 22);
    seat->UpdatePlayer(item);
    EXPECT_FLOAT_EQ(fill(), 1);
    run(14.9);
    // 5.1 s of 20 are left, just above a quarter, so the ring is still pure green.
    EXPECT_EQ(ring(), (ui::Color{0, 1, 0, 1}));
    // The timer counts down in the record itself, by whole seconds: 14 have passed of the
    // shortened 20.
    EXPECT_EQ(item->RemainTime, 20 - 14);
    run(1.2);
    // After 16.1 s there are 3.9 of 20 left, below a quarter, and red comes in.
    EXPECT_GT(ring().r, 0);
    run(4);
    EXPECT_FLOAT_EQ(fill(), 0);
    EXPECT_FALSE(seat->IsCounting());
}

TEST_F(SeatTest, ShortThinkingTimeStartsFullInsteadOfDividingByZero) {
    // Thinking time 2 less the 2 s taken off leaves a span of 0 to divide by. StartCountDown() is
    // called directly, because UpdatePlayer() would start no timer for 3 s remaining out of 2.
    auto item = record("p1", 2, 2);
    item->RemainTime = 1;
    item->ThinkingTime = 2;
    seat->StartCountDown(item);
    EXPECT_FALSE(std::isnan(fill()));
    item = record("p1", 3, 2);
    seat->StartCountDown(item);
    EXPECT_FLOAT_EQ(fill(), 1);
    EXPECT_TRUE(seat->IsCounting());
}

TEST_F(SeatTest, PredictedTimerThenTheRealOneContinuesItsFill) {
    seat->UpdatePlayer(record("p1"));
    seat->StartFakeCountDown();
    EXPECT_FLOAT_EQ(fill(), 1);
    run(6);
    const float stood = fill();
    // 6 s used up a fifth of the ring, so the predicted timer spans 30 s.
    EXPECT_NEAR(stood, 0.8F, 0.01F);
    // On its own this record would start at 18 / 20, or 0.9. As a predicted timer is running, the
    // ring goes on from about 0.8 instead.
    seat->UpdatePlayer(record("p1", 20, 22));  // the real turn of that seat
    EXPECT_NEAR(fill(), stood, 0.01F) << "no jump back to full";
    run(9);
    // 9 of the real 18 s have passed, so half of the taken-over 0.8 is left, about 0.4.
    EXPECT_NEAR(fill(), stood / 2, 0.02F);  // runs out over the real 18 s
}

TEST_F(SeatTest, PredictedTimerRowsRedAtTheEndAndStoppedWithoutTrace) {
    seat->UpdatePlayer(record("p1"));
    seat->StartFakeCountDown();
    run(22.9);
    // 7.1 s of 30 are left, already below a quarter, and the ring is still green. The predicted
    // timer turns red later than the real one, between here and 6.5 s left.
    EXPECT_EQ(ring(), (ui::Color{0, 1, 0, 1}));
    run(0.6);
    EXPECT_GT(ring().r, 0);

    // Stopped and not continued: the next real timer starts from its own time.
    seat->StopCountDownCoroutine();
    seat->Refresh();
    seat->UpdatePlayer(record("p1", 12, 22));
    // Remaining 12 and thinking 22, both less 2, give 10 / 20. The fill of the stopped timer is
    // not taken over.
    EXPECT_NEAR(fill(), 10.0F / 20.0F, 0.001F);
}

TEST_F(SeatTest, OneAvatarRoutinePerSeatAndThePictureComesWithinTwoSeconds) {
    for (int i = 0; i < 5; ++i) {
        seat->UpdatePlayer(record("late"));  // repeated updates, user not yet in the list
    }
    run(3);
    // The seat keeps looking for the user in the list and asks for no picture until it finds one.
    EXPECT_TRUE(http->sent().empty());
    users->ADD(user("late", "https://img.test/late.png"));
    // Just over the 2 s within which the waiting lookup has to notice the new user.
    run(2.1);
    EXPECT_EQ(http->sent().size(), 1U) << "one lookup per seat, not one per update";
    ASSERT_TRUE(http->respond("https://img.test/late.png", failed()));
    run(0.2);
    // The request failed, yet the seat shows a picture: the loader falls back to the default
    // avatar.
    EXPECT_NE(seat->PlayerAvatar->sprite(), nullptr);
}

TEST_F(SeatTest, HeldSeatsStopLookingAndLatePicturesNeverLandElsewhere) {
    users->ADD(user("gone", "https://img.test/gone.png"));
    seat->UpdatePlayer(record("gone"));
    run(0.2);
    ASSERT_EQ(http->sent().size(), 1U);
    // The seat changes hands while the first picture is still on its way.
    seat->UpdatePlayer(record("held"));  // a held seat: a name never in the list
    ASSERT_TRUE(http->respond("https://img.test/gone.png", failed()));
    run(0.2);
    EXPECT_EQ(seat->PlayerAvatar->sprite(), nullptr) << "the picture of the previous holder";
    seat->ClearData();
    // The user appears only after the seat was emptied. A lookup still running for "held" would
    // send a second request within the 5 s.
    users->ADD(user("held", "https://img.test/held.png"));
    run(5);
    EXPECT_EQ(http->sent().size(), 1U) << "the emptied seat looks for nobody";
}

TEST_F(SeatTest, ANewHolderAfterAnEmptiedSeatShowsTheTemplatePicture) {
    const auto templatePicture =
        std::make_shared<const ui::Sprite>(ui::Sprite{"avatars/default_1", {}, {}});
    // Stands for the picture that the seat's template brings along. ClearData() takes it off the
    // image, but the seat must still know it to show it again.
    seat->PlayerAvatar->setSprite(templatePicture);
    seat->ClearData();  // seats start emptied before anybody sits
    EXPECT_EQ(seat->PlayerAvatar->sprite(), nullptr);
    users->ADD(user("me", ""));  // a guest: no picture of their own
    seat->UpdatePlayer(record("me"));
    // Long enough for the lookup to find the user. The empty URL leads to no request, and the
    // template picture comes back.
    run(2.5);
    EXPECT_EQ(seat->PlayerAvatar->sprite(), templatePicture);
    EXPECT_TRUE(http->sent().empty());
}

TEST_F(SeatTest, CardEffectShowsForThreeSecondsThenRestores) {
    seat->ApplyCardEffect();
    EXPECT_TRUE(seat->CardEffect->gameObject().activeSelf());
    // The effect is moved to the end of the seat's children.
    EXPECT_EQ(seat->CardEffect->gameObject().siblingIndex(), seat->gameObject().childCount() - 1);
    run(2.9);
    EXPECT_TRUE(seat->CardEffect->gameObject().activeSelf());
    run(0.2);
    EXPECT_FALSE(seat->CardEffect->gameObject().activeSelf());
}

TEST_F(SeatTest, EffectHandlerHidesThreeSecondsAfterTheFirstCall) {
    engine::GameObject& table = scene.createObject("Effects", &root);
    auto& effects = table.addComponent<TienLenEffectHandlerMobileView>();
    effects.Effect = scene.createObject("Effect", &table).addComponent<ui::Image>();
    auto first = std::make_shared<ui::Sprite>();
    auto second = std::make_shared<ui::Sprite>();
    effects.ApplyEffect(first);
    run(2);
    // The second call changes the picture but does not restart the 3 s. At 3.1 s the effect is
    // hidden, where a restart would have kept it until 5 s.
    effects.ApplyEffect(second);
    EXPECT_EQ(effects.Effect->sprite(), second);
    run(1.1);
    EXPECT_FALSE(effects.Effect->gameObject().activeSelf());
}

TEST_F(SeatTest, ToggleLabelFollowsTheToggle) {
    engine::GameObject& object = scene.createObject("AutoMove", &root);
    auto& toggle = object.addComponent<ui::Toggle>();
    auto& label = scene.createObject("Label", &object).addComponent<ui::Text>();
    // Added last, when the toggle and the label it connects are already there.
    object.addComponent<ToggleButton>();
    toggle.setIsOn(true);
    EXPECT_EQ(label.text(), "Auto:\nOn");
    toggle.setIsOn(false);
    EXPECT_EQ(label.text(), "Auto:\nOff");
}

}  // namespace
}  // namespace quorva::games::tienlen::testing
