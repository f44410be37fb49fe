// One seat of the desktop and modern tables: labels, tint and mini cards by
// status, the turn ring on the stepped clock, the big cards, the click.
#include <gtest/gtest.h>

#include <string>

#include "TexasLayoutsFixture.h"
#include "games/texas/layouts/modern/TexasHoldemPlayerView.h"

namespace quorva::games::texas::testing {
namespace {

using Look = DefaultTexasHoldemMainView::Look;
// Tints are compared exactly; 0.5 has an exact float value, so no tolerance is needed.
constexpr ui::Color kGrey{0.5F, 0.5F, 0.5F, 1};
constexpr ui::Color kWhite{1, 1, 1, 1};

struct SeatViewsTest : TexasLayoutsTest {
    // Always the seat at key 3 of a newly made table, with a picture, the name "Ann" and 900
    // chips. Tests rely on that name when a status puts the label back.
    DefaultTexasHoldemPlayerView& seatOf(Look look) {
        auto& v = makeTable(look);
        auto& s = *v.PlayersDict.at(3);
        s.ShowAvatar("a");
        s.ShowInfo("Ann", 900);
        return s;
    }
    static std::string label(const DefaultTexasHoldemPlayerView& s) { return textOf(s.TxtName); }
    static bool grey(const DefaultTexasHoldemPlayerView& s) {
        return s.AvatarImage->color() == kGrey;
    }
    // True only when both cards show, so a false result means at least one is hidden, not
    // necessarily both.
    static bool mini(const DefaultTexasHoldemPlayerView& s) {
        return s.MiniCard[0]->activeSelf() && s.MiniCard[1]->activeSelf();
    }
};

// Checks both the C++ type of the seat and the look it reports, since other tests choose their
// expectations by look.
TEST_F(SeatViewsTest, TheModernTableCarriesModernSeats) {
    auto& modern = makeTable(Look::Modern);
    EXPECT_NE(dynamic_cast<TexasHoldemPlayerView*>(modern.PlayersDict.at(0).get()), nullptr);
    EXPECT_EQ(modern.PlayersDict.at(0)->look(), DefaultTexasHoldemPlayerView::Look::Modern);
    auto& desktop = makeTable(Look::Desktop);
    EXPECT_EQ(desktop.PlayersDict.at(0)->look(), DefaultTexasHoldemPlayerView::Look::Desktop);
}

// UpdateNameByState changes the label (and greys a fold); the redraw during a
// hand sets label, tint and mini cards together; both differ for the blinds.
TEST_F(SeatViewsTest, StatusTablesSetLabelTintAndMiniCards) {
    struct Row {
        int state;
        const char* action;  // label after UpdateNameByState; "=" unchanged
        const char* redraw;  // label after UpdateStateWhenOnGame; "=" unchanged
        bool redrawGrey;
        bool redrawMini;
    };
    // State 4 shows the difference between the two paths: the direct update writes "SmallBlind",
    // while the redraw writes the name "Ann". States 8, 17 and 42 leave the label alone but still
    // show the mini cards untinted.
    const Row rows[] = {
        {-1, "Ann", "Ann", true, false},     {0, "Ann", "Ann", false, true},
        {1, "Fold", "Fold", true, false},    {2, "Bet", "Bet", false, true},
        {3, "Raise", "Raise", false, true},  {4, "SmallBlind", "Ann", false, true},
        {5, "BigBlind", "Ann", false, true}, {6, "Check", "Check", false, true},
        {7, "Allin", "Allin", false, true},  {18, "Call", "Call", false, true},
        {8, "=", "=", false, true},          {17, "=", "=", false, true},
        {42, "=", "=", false, true},
    };
    auto& s = seatOf(Look::Desktop);
    for (const Row& row : rows) {
        s.UpdateStateWhenOnGame(0);  // white, mini cards shown, the name
        // A marker text no status writes, so "unchanged" can be told apart from a label that was
        // rewritten with the player's name.
        s.TxtName->setText("before");
        s.UpdateNameByState(row.state);
        EXPECT_EQ(label(s), std::string(row.action) == "=" ? "before" : row.action) << row.state;
        // The first half may have greyed the seat, as state 1 does, so it is reset again before
        // the redraw is measured.
        s.UpdateStateWhenOnGame(0);
        s.TxtName->setText("before");
        s.UpdateStateWhenOnGame(row.state);
        EXPECT_EQ(label(s), std::string(row.redraw) == "=" ? "before" : row.redraw) << row.state;
        EXPECT_EQ(grey(s), row.redrawGrey) << row.state;
        EXPECT_EQ(mini(s), row.redrawMini) << row.state;
    }
}

// For a taken seat these two states write the player's name. After standing up the name is empty,
// so the marker "x" must be replaced by an empty label.
TEST_F(SeatViewsTest, AnEmptySeatResetsToTheEmptyName) {
    auto& s = seatOf(Look::Desktop);
    s.PlayerStandUp();
    for (int state : {-1, 0}) {
        s.TxtName->setText("x");
        s.UpdateNameByState(state);
        EXPECT_EQ(label(s), "") << state;
    }
}

// A fold greys the desktop seat's big cards too; the modern seat keeps them.
TEST_F(SeatViewsTest, AFoldGreysTheBigCardsOnTheDesktopOnly) {
    // The avatar goes grey for both looks, which shows that the fold was applied; only then does
    // the difference in the big cards mean something.
    for (Look look : {Look::Desktop, Look::Modern}) {
        auto& s = seatOf(look);
        s.UpdateNameByState(1);
        EXPECT_TRUE(grey(s)) << lookName(look);
        const bool greyCards =
            s.BigCard[0]->CardImage->color() == kGrey && s.BigCard[1]->CardImage->color() == kGrey;
        EXPECT_EQ(greyCards, look == Look::Desktop) << lookName(look);
    }
}

TEST_F(SeatViewsTest, AFoldedSeatStandingUpStaysGreyUntilTheReset) {
    auto& s = seatOf(Look::Desktop);
    s.UpdateNameByState(1);
    // Standing up hides the avatar and the info but does not touch the tint, so whoever reuses the
    // seat has to clear it with BlurAvatar(false).
    s.PlayerStandUp();
    EXPECT_FALSE(on(s.AvatarHolder));
    EXPECT_FALSE(on(s.PlayerInfoObj));
    EXPECT_TRUE(grey(s));
    s.BlurAvatar(false);
    EXPECT_EQ(s.AvatarImage->color(), kWhite);
}

// The ring: full at the start, falling with the frames, hidden with fill 0 at
// the end; a restart refills it; EndTimeTurn with none running still hides it.
TEST_F(SeatViewsTest, TheTurnRingCountsDownOnTheSteppedClock) {
    auto& s = seatOf(Look::Desktop);
    auto& ring = *s.TimeCountdown;
    // Zero or negative time must not start a countdown: after one frame the ring is hidden and
    // empty.
    for (std::int64_t none : {0, -3}) {
        s.RunTimeTurn(none);
        run(0.05);
        EXPECT_FALSE(ring.gameObject().activeSelf()) << none;
        EXPECT_FLOAT_EQ(ring.fillAmount(), 0) << none;
    }
    // After 1.05 of 2 seconds the fill is about 0.95 / 2 = 0.475, inside the 0.06 allowed around
    // one half. The tolerances cover the frame steps.
    s.RunTimeTurn(2);
    run(0.05);
    EXPECT_TRUE(ring.gameObject().activeSelf());
    EXPECT_NEAR(ring.fillAmount(), 1, 0.05);
    run(1.0);
    EXPECT_NEAR(ring.fillAmount(), 0.5, 0.06);
    // Started while the first turn is still running. After one frame of 0.05 the fill is about
    // 3.95 / 4 = 0.99, so the old progress is gone.
    s.RunTimeTurn(4);
    run(0.05);
    EXPECT_NEAR(ring.fillAmount(), 1, 0.03) << "a restart refills the ring";
    run(4.1);
    EXPECT_FALSE(ring.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(ring.fillAmount(), 0);
    EXPECT_FALSE(s.IsCounting());

    s.EndTimeTurn(3);
    EXPECT_FALSE(ring.gameObject().activeSelf());
    // This time a turn is under way with most of its ten seconds left, so the ring can be empty
    // only because EndTimeTurn stopped it.
    s.RunTimeTurn(10);
    run(0.2);
    s.EndTimeTurn(3);
    EXPECT_FALSE(s.IsCounting());
    EXPECT_FALSE(ring.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(ring.fillAmount(), 0);
}

// Desktop: the second call while the first card shows changes nothing.
// Modern: every call sets both cards at once.
TEST_F(SeatViewsTest, ShowBigCardTwice) {
    auto& d = seatOf(Look::Desktop);
    d.ShowBigCard(11, 22);
    // The desktop seat gets time to finish showing its cards before they are read; the modern seat
    // below is read straight after the call.
    run(0.3);
    EXPECT_EQ(d.BigCard[0]->CardValue, 11);
    EXPECT_EQ(d.BigCard[1]->CardValue, 22);
    d.ShowBigCard(33, 44);
    run(0.3);
    EXPECT_EQ(d.BigCard[0]->CardValue, 11);
    EXPECT_EQ(d.BigCard[1]->CardValue, 22);

    auto& m = seatOf(Look::Modern);
    m.ShowBigCard(11, 22);
    EXPECT_EQ(m.BigCard[0]->CardValue, 11);
    EXPECT_TRUE(on(m.BigCard[1]));
    m.ShowBigCard(33, 44);
    EXPECT_EQ(m.BigCard[0]->CardValue, 33);
    EXPECT_EQ(m.BigCard[1]->CardValue, 44);

    // Hiding also clears the value to 0, so no old card number stays on the hidden card.
    m.HideBigCard();
    EXPECT_EQ(m.BigCard[0]->CardValue, 0);
    EXPECT_FALSE(on(m.BigCard[0]));
}

TEST_F(SeatViewsTest, AClickCarriesThePlayersNameOrNothing) {
    auto& s = seatOf(Look::Desktop);
    std::vector<std::string> heard;
    // The cast throws when the payload is not a std::string, so the empty seat too must send a
    // text and not an empty any.
    s.PlayerActionView.add([&heard](const std::string& event, const std::any& data) {
        heard.push_back(event + ":" + std::any_cast<std::string>(data));
    });
    s.OnClickAvatar();
    // Standing up clears the name, which is why the second click is heard with nothing after the
    // colon.
    s.PlayerStandUp();
    s.OnClickAvatar();
    EXPECT_EQ(heard, (std::vector<std::string>{"EVENT_CLICK_AVATAR:Ann", "EVENT_CLICK_AVATAR:"}));
}

TEST_F(SeatViewsTest, MoneyIsGroupedInThousands) {
    auto& s = seatOf(Look::Desktop);
    // The negative row checks that the sign stays in front and is not counted as a digit when the
    // groups are formed.
    const std::pair<std::int64_t, const char*> rows[] = {
        {5, "5"}, {1234567, "1,234,567"}, {-1234567, "-1,234,567"}};
    for (const auto& [money, shown] : rows) {
        s.UpdatePlayerMoney(money);
        EXPECT_EQ(textOf(s.TxtMoney), shown);
    }
}

TEST_F(SeatViewsTest, ReturnedMiniCardsEndHiddenAtHome) {
    auto& s = seatOf(Look::Desktop);
    // Taken before the cards move, as the flight towards (500, 500) changes their position.
    const auto home = s.MiniCard[0]->localPosition();
    s.ReturnCard(0.2F, engine::Vector3{500, 500, 0});
    // Longer than the 0.2 seconds of the flight, so what is checked is the end state: hidden and
    // back in place for the next deal.
    run(0.3);
    EXPECT_FALSE(s.MiniCard[0]->activeSelf());
    EXPECT_EQ(s.MiniCard[0]->localPosition(), home);
}

}  // namespace
}  // namespace quorva::games::texas::testing
