/*
 * Drives a single player seat through its public calls and reads the outcome back from its
 * widgets: action badge, dimming, cards, win amount, countdown ring, name and money. The fixture
 * builds the seat from its prefab and seats a player, and the tests then call the view and check
 * it through small query helpers. Animated results need run() to move time on before they can be
 * checked. The table-driven tests reuse one seat for all their rows, so a row first puts the seat
 * into a known state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "TexasViewsFixture.h"
#include "common/format/MoneyHelper.h"

namespace quorva::games::texas::testing {
namespace {

// The ring is compared with these exactly, so a blend of the two colours would match neither.
constexpr ui::Color kGreen{0, 1, 0, 1};
constexpr ui::Color kRed{1, 0, 0, 1};

// googletest builds a new fixture for each test, so a test starts from the occupied seat below and
// not from what another test left.
struct SeatTest : TexasViewsTest {
    MobileTexasPlayerView& seat = make<MobileTexasPlayerView>("MobileTexasPlayerPrefab");

    // Leaves the seat occupied. The name given here is the one the avatar tap test expects to hear
    // back.
    SeatTest() {
        run(0.05);
        seat.ShowAvatar("", "male");
        seat.ShowInfo("Mira", 125000);
    }
    bool badgeShown() const { return seat.ImgPlayerAction->gameObject().activeSelf(); }
    std::string badgeText() const { return seat.TxtPlayerAction->text(); }
    const ui::Sprite* badgeSprite() const { return seat.ImgPlayerAction->sprite().get(); }
    bool dimmed() const { return seat.BlurObj->activeSelf(); }
    // minis() and noMinis() are not opposites: with just one small card showing both return false,
    // so a half-finished change fails either check.
    bool minis() const { return seat.MiniCard[0]->activeSelf() && seat.MiniCard[1]->activeSelf(); }
    bool noMinis() const {
        return !seat.MiniCard[0]->activeSelf() && !seat.MiniCard[1]->activeSelf();
    }
    // Any tint other than white counts, and both cards must have it.
    bool bigGrey() const {
        return seat.BigCard[0]->CardImage->color() != ui::Color::white() &&
               seat.BigCard[1]->CardImage->color() != ui::Color::white();
    }
    float fill() const { return seat.TimeCountdown->fillAmount(); }
    ui::Color ring() const { return seat.TimeCountdown->color(); }
    // The seat's sprites stand in for the pack's badge backgrounds.
    void giveBadgeSprites() {
        // The picture names are what the badge rows compare, so a test that reads
        // badgeSprite()->name has to call this first.
        seat.ActionBlue = picture("blue");
        seat.ActionGreen = picture("green");
        seat.ActionYellow = picture("yellow");
        seat.ActionOrange = picture("orange");
    }
};

// UpdatePlayerByState turns a status number into a badge. The rows fix which numbers hide it,
// which text and background the others give, and that status 1 alone also dims the avatar and
// greys the big cards.
TEST_F(SeatTest, StatusDuringTheHandSetsTheBadgeAndOnlyFoldDims) {
    giveBadgeSprites();
    struct Row {
        std::int32_t state;
        std::optional<const char*> text;  // none: hidden
        const char* sprite;
        bool folded;
    } rows[] = {
        {-1, std::nullopt, "", false}, {0, std::nullopt, "", false}, {4, std::nullopt, "", false},
        {5, std::nullopt, "", false},  {1, "Fold", "orange", true},  {2, "Bet", "blue", false},
        {3, "Raise", "blue", false},   {6, "Check", "green", false}, {7, "Allin", "yellow", false},
        {18, "Call", "green", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        // The fold row leaves the avatar dimmed and the big cards grey, while the row after it
        // expects neither, so the seat is reset each time. The blue badge is put up so that a row
        // expecting none proves that the update hid it.
        seat.HideBigCard();
        seat.BlurAvatar(false);
        seat.UpdatePlayerAction("Bet", seat.ActionBlue);
        seat.UpdatePlayerByState(row.state);
        EXPECT_EQ(badgeShown(), row.text.has_value());
        if (row.text) {
            EXPECT_EQ(badgeText(), *row.text);
            EXPECT_EQ(badgeSprite()->name, row.sprite);
            const ui::Color ink = seat.TxtPlayerAction->color();
            // The two sides are compared as booleans: status 7 must be black, and the other
            // visible badges may have any colour but that black.
            EXPECT_EQ(ink == (ui::Color{0, 0, 0, 1}), row.state == 7) << "only Allin in black";
        }
        EXPECT_EQ(dimmed(), row.folded);
        EXPECT_EQ(bigGrey(), row.folded);
    }
    // Statuses without a row of their own must leave the badge alone. The avatar is still clear
    // from the last row above, status 18, so dimming here could only come from these calls.
    for (std::int32_t other : {8, 12, 17, 19, -2}) {
        SCOPED_TRACE(other);
        seat.UpdatePlayerAction("Raise", seat.ActionBlue);
        seat.UpdatePlayerByState(other);
        EXPECT_TRUE(badgeShown());
        EXPECT_EQ(badgeText(), "Raise");
        EXPECT_FALSE(dimmed());
    }
}

// UpdateStateWhenOnGame sets badge, dimming and small cards together. It differs from
// UpdatePlayerByState: statuses 4 and 5 end with "Check" showing here, while there they hide the
// badge. Status -1 hides the badge but leaves the dimming, and 12 and 40 change nothing.
TEST_F(SeatTest, StatusRebuildChangesOnlyWhatItsRowNames) {
    giveBadgeSprites();
    struct Row {
        std::int32_t state;
        bool dimmed;
        std::optional<const char*> badge;  // none: hidden
        bool minis;
    } rows[] = {
        {-1, true, std::nullopt, false}, {0, false, std::nullopt, true}, {1, true, "Fold", false},
        {2, false, "Bet", true},         {3, false, "Raise", true},      {4, false, "Check", true},
        {5, false, "Check", true},       {6, false, "Check", true},      {7, false, "Allin", true},
        {18, false, "Call", true},       {12, true, "Check", false},     {40, true, "Check", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        // Before: dimmed, "Check" shown, small cards gone.
        seat.BlurAvatar(true);
        // The starting state is the reverse of what a player still in the hand should show, so a
        // part that the call forgets to restore is noticed.
        seat.UpdatePlayerAction("Check", seat.ActionGreen);
        seat.HideMiniCard();
        seat.UpdateStateWhenOnGame(row.state);
        EXPECT_EQ(dimmed(), row.dimmed);
        EXPECT_EQ(badgeShown(), row.badge.has_value());
        if (row.badge) {
            EXPECT_EQ(badgeText(), *row.badge);
        }
        EXPECT_EQ(row.minis ? minis() : noMinis(), true);
    }
}

// Card value 0 stands for a back. A pair is turned up once, and later pairs are ignored until
// HideBigCard clears it.
TEST_F(SeatTest, HoleCardsTurnUpOnceAndNotForABack) {
    seat.ShowBigCard(0, 30);
    run(0.4);
    EXPECT_FALSE(seat.BigCard[0]->gameObject().activeSelf());
    // The first pair was (0, 30). That the second slot now takes 41 shows that the 30 did not
    // already occupy it.
    seat.ShowBigCard(30, 41);
    run(0.4);
    EXPECT_EQ(spriteName(seat.BigCard[0]->CardImage.get()), "Card_30");
    EXPECT_EQ(spriteName(seat.BigCard[1]->CardImage.get()), "Card_41");
    seat.ShowBigCard(50, 61);
    run(0.4);
    EXPECT_EQ(seat.BigCard[0]->CardValue, 30) << "shown cards stay until hidden";
    EXPECT_EQ(seat.BigCard[1]->CardValue, 41);
    // Hiding also sets the value back to 0, so the slot no longer holds a card.
    seat.HideBigCard();
    EXPECT_FALSE(seat.BigCard[1]->gameObject().activeSelf());
    EXPECT_EQ(seat.BigCard[1]->CardValue, 0);
}

// The flag passed to ShowWinInfo decides about the banner and the sign of the amount decides
// whether anything is shown at all.
TEST_F(SeatTest, WinInfoShowsOnlyAPositiveAmount) {
    seat.ShowWinInfo(2500000, true);
    EXPECT_TRUE(seat.WinObj->activeSelf());
    EXPECT_TRUE(seat.WinValueObj->activeSelf());
    const std::string shown = "+" + common::MoneyHelper::ConvertMoneyUnit(2500000);
    EXPECT_EQ(seat.TxtWinValue->text(), shown);
    // Zero and negative amounts are ignored rather than treated as a request to hide, so the
    // earlier text and banner must survive both calls.
    seat.ShowWinInfo(0, true);
    seat.ShowWinInfo(-5, true);
    EXPECT_EQ(seat.TxtWinValue->text(), shown) << "an earlier banner stays as it was";
    EXPECT_TRUE(seat.WinObj->activeSelf());
    seat.HideWinInfo();
    // Repeated from a hidden state: above, the amount was already visible, so only here can a
    // wrongly shown value be seen.
    seat.ShowWinInfo(-5, true);
    EXPECT_FALSE(seat.WinValueObj->activeSelf());
    seat.ShowWinInfo(700, false);
    EXPECT_FALSE(seat.WinObj->activeSelf()) << "the amount without the banner";
    EXPECT_TRUE(seat.WinValueObj->activeSelf());
}

// RunFakeTimeTurn starts a provisional countdown before the real times are known. When the real
// timer arrives the ring goes on from where it stands instead of jumping.
TEST_F(SeatTest, RealTimerContinuesAProvisionalFillAndTurnsRedAtThreeQuarters) {
    seat.RunFakeTimeTurn();
    EXPECT_EQ(fill(), 1);
    run(8);
    seat.StartTimeCountDownThread(15, 20);
    // Eight seconds have taken 8/20 off a full ring, which leaves 0.6. Starting from the remaining
    // time would give (15 - 1) / (20 - 1), about 0.74.
    EXPECT_NEAR(fill(), 0.6, 0.01) << "not 14/19";
    EXPECT_FALSE(seat.triggerFakeCountDown);
    // The real timer lasts 15 - 1 = 14 s, and three quarters of that is 10.5 s. The checks fall on
    // either side, at 10.4 s and 11.6 s, and then around the end at 13.9 s and 14.05 s.
    run(10.4);
    EXPECT_EQ(ring(), kGreen);
    EXPECT_GT(fill(), 0);
    run(1.2);
    EXPECT_EQ(ring(), kRed);
    run(2.3);
    EXPECT_GT(fill(), 0) << "still running at 13.9 s";
    run(0.15);
    EXPECT_EQ(fill(), 0) << "empty after 14 s";
    EXPECT_FALSE(seat.IsCounting());
}

// The starting fill is (remain - 1) / (total - 1). A total of 1 would divide by zero and a total
// of 0.5 would give a negative fill, so in both cases the ring starts full.
TEST_F(SeatTest, TimerStartsAndStops) {
    struct Row {
        const char* name;
        bool provisionalStopped;
        float remain, total, start;
    } rows[] = {
        {"from the remaining time", false, 15, 20, 14.0F / 19.0F},
        {"a provisional timer stopped leaves no trace", true, 15, 20, 14.0F / 19.0F},
        {"a total of one second starts full", false, 5, 1, 1},
        {"a total below one second starts full", false, 5, 0.5F, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        seat.EndTimeTurn();
        if (row.provisionalStopped) {
            // Three seconds of the provisional timer would leave about 0.85. After EndTimeTurn the
            // real timer must start from 14/19 again and not continue that fill.
            seat.RunFakeTimeTurn();
            run(3);
            seat.EndTimeTurn();
            EXPECT_EQ(fill(), 0);
        }
        seat.StartTimeCountDownThread(row.remain, row.total);
        EXPECT_TRUE(std::isfinite(fill()));
        EXPECT_NEAR(fill(), row.start, 0.001);
        EXPECT_TRUE(seat.IsCounting());
        // One second less than the remaining time empties the ring, for example 14 s of 15, and
        // the extra 0.1 s steps past the end.
        run(row.remain - 1 + 0.1);
        EXPECT_EQ(fill(), 0);
    }
    seat.StartTimeCountDownThread(15, 20);
    seat.EndTimeTurn();
    EXPECT_EQ(fill(), 0);
    EXPECT_FALSE(seat.IsCounting());
}

// A tap is reported whether or not the seat is taken, and the payload tells the two cases apart.
TEST_F(SeatTest, AvatarTapReportsTheShownNameOrNoneOnAFreeSeat) {
    std::vector<std::pair<std::string, std::string>> heard;
    seat.PlayerActionView.add([&](const std::string& action, const std::any& data) {
        // any_cast throws if the payload is not a std::string, so the type sent with the event is
        // checked as well.
        heard.emplace_back(action, std::any_cast<std::string>(data));
    });
    seat.BtnAvatar->press();
    seat.PlayerStandUp();
    seat.BtnAvatar->press();
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_EQ(heard[0], (std::pair<std::string, std::string>{"EVENT_CLICK_AVATAR", "Mira"}));
    EXPECT_EQ(heard[1].second, "") << "a free seat";
    EXPECT_TRUE(seat.SitObject->activeSelf());
    EXPECT_FALSE(seat.AvatarHolder->activeSelf());
    EXPECT_FALSE(seat.PlayerInfoObj->activeSelf());
}

// Markup in a player's name must appear as typed, so rich text has to be off for the name label.
TEST_F(SeatTest, NamesArePlainTextAndMoneyIsGrouped) {
    seat.ShowInfo("<b>Tomas</b>", 1234567);
    EXPECT_FALSE(seat.TxtName->richText());
    EXPECT_EQ(seat.TxtName->text(), "<b>Tomas</b>");
    EXPECT_EQ(seat.TxtMoney->text(), "1,234,567");
    seat.UpdatePlayerMoney(5);
    EXPECT_EQ(seat.TxtMoney->text(), "5");
}

// The deal puts the card at the dealer's place at once and moves it to its own place over the
// given time.
TEST_F(SeatTest, SmallCardsFlyInFromTheDealerAndBackOut) {
    // Taken before any deal moves the card. It is a local position, while the dealer's place is
    // compared through position().
    const engine::Vector3 home = seat.MiniCard[1]->localPosition();
    const engine::Vector3 dealer{640, 400, 0};
    seat.DealCard(1, 0.5F, dealer);
    EXPECT_TRUE(seat.MiniCard[1]->activeSelf());
    EXPECT_EQ(seat.MiniCard[1]->position(), dealer);
    run(0.6);
    EXPECT_EQ(seat.MiniCard[1]->localPosition(), home);
    seat.DealCard(0, 0.1F, dealer);
    seat.DealCard(7, 0.1F, dealer);  // no such card: nothing
    run(0.2);
    seat.ReturnCard(0.3F, dealer);
    // Halfway through the 0.3 s return the card is still visible. It is hidden only once the
    // return is over.
    run(0.15);
    EXPECT_TRUE(seat.MiniCard[0]->activeSelf());
    run(0.2);
    EXPECT_TRUE(noMinis());
    // Hiding the card at the dealer is not enough: it must also go back to its own place, or the
    // next deal would have the wrong target.
    EXPECT_EQ(seat.MiniCard[1]->localPosition(), home) << "back in place for the next deal";
}

}  // namespace
}  // namespace quorva::games::texas::testing
