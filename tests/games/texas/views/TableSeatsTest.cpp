// The seats of the phone table: taps (peek, shield), sitting and standing
// with the cool-down, and the money displays.
#include <gtest/gtest.h>

#include "TexasTableFixture.h"

namespace quorva::games::texas::testing {
namespace {

using V = MobileTexasMainView;

// Adds nothing to the table fixture; the type gives these tests a suite name of their own.
struct TableSeatsTest : TexasTableTest {};

TEST_F(TableSeatsTest, APeekIsOfferedOnTheStreetsAndOncePerPlayer) {
    sit("me", 0, 9000);
    sit("u-2", 2, 9000);
    // The last argument is status 1, the folded player of the rows below. Position 6 is left
    // without a player for the free seat row.
    sit("u-4", 4, 9000, 0, 1);
    // The card buttons lie over the avatars: hidden until their cards show.
    EXPECT_FALSE(on(seatAt(2).BtnSmallCard));
    EXPECT_FALSE(on(seatAt(0).BtnBigCard));
    for (const std::int32_t pos : {2, 4}) {
        seatAt(pos).ShowMiniCard();
        EXPECT_TRUE(on(seatAt(pos).BtnSmallCard));
    }
    // The refused presses come first and the allowed one last, so the user key and name checked
    // after the loop can only come from the press on seat 2.
    struct Row {
        const char* name;
        std::int32_t state;
        std::int32_t seat;
        std::vector<std::string> raised;
    } rows[] = {
        {"pre-flop", 2, 2, {}},
        {"a folded player", 3, 4, {}},
        {"a free seat", 3, 6, {}},
        {"the flop", 3, 2, {V::ONCLICK_SMALL_CARD}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        raised.clear();
        table->TableState(row.state);
        seatAt(row.seat).BtnSmallCard->press();
        EXPECT_EQ(actions(), row.raised);
    }
    EXPECT_EQ(extension->UserKey(), "u-2");
    EXPECT_EQ(extension->UserName(), "Pu-2");
    // Marks "u-2" as already peeked at. The same press on the same street now raises an error
    // message in place of the peek.
    extension->ListAlreadyPeekCard({"u-2"});
    raised.clear();
    seatAt(2).BtnSmallCard->press();
    // Fatal, because the next line indexes the first raised action.
    ASSERT_EQ(actions(), std::vector<std::string>{V::ERROR_MESSAGE});
    EXPECT_EQ(std::any_cast<std::string>(raised[0].data), "Already use.");
}

TEST_F(TableSeatsTest, TheShieldOpensInTheHandOnceAndMarksTheChosenCard) {
    auto own = sit("me", 0, 9000);
    own->Cards({10, 131});
    sit("u-2", 2, 9000);
    seatAt(0).ShowBigCard(10, 131);
    table->TableState(2);
    seatAt(0).BtnBigCard->press();
    EXPECT_EQ(actions(), std::vector<std::string>{V::ONCLICK_BIG_CARD});
    raised.clear();
    table->TableState(6);
    seatAt(0).BtnBigCard->press();
    EXPECT_TRUE(raised.empty()) << "not at the showdown";
    // From here on the shield counts as used, so a press in a state that would otherwise allow it
    // gives the error.
    extension->IsActiveShield(true);
    table->TableState(3);
    seatAt(0).BtnBigCard->press();
    EXPECT_EQ(actions(), std::vector<std::string>{V::ERROR_MESSAGE});

    for (const auto& [selected, mark] : {std::pair{10, 0}, std::pair{131, 1}}) {
        SCOPED_TRACE(selected);
        // The marks are cleared between the passes; otherwise the mark of the first card would
        // still be on when the second is checked. Card 10 is the first hole card and gives mark 0,
        // card 131 gives mark 1.
        view.HideHighLightCard();
        view.ShieldSuccess({selected});
        EXPECT_TRUE(on(view.HighLightCard[static_cast<std::size_t>(mark)]));
        EXPECT_FALSE(on(view.HighLightCard[static_cast<std::size_t>(1 - mark)]));
    }
}

TEST_F(TableSeatsTest, SittingDuringAHandDimsAndTheOwnSeatLiftsTheCover) {
    table->TableState(3);
    // Seated with onGame false while the table is in state 3, so the newcomer is dimmed until a
    // later hand.
    sit("u-2", 2, 9000, 0, 0, false);
    view.PlayerSitDown("u-2");
    EXPECT_EQ(seatAt(2).TxtName->text(), "Pu-2");
    EXPECT_TRUE(seatAt(2).BlurObj->activeSelf());

    // Puts the cover on and the stand-up button away first, so the checks below show that sitting
    // down as "me" reverses both. State 1 then leaves the own seat undimmed.
    view.CoverAll(true);
    view.HideBtnStandUp();
    table->TableState(1);
    sit("me", 0, 9000, 0, 0, false);
    view.PlayerSitDown("me");
    EXPECT_FALSE(on(view.coverAll));
    EXPECT_TRUE(view.BtnStandUp->interactable());
    EXPECT_FALSE(seatAt(0).BlurObj->activeSelf());
}

TEST_F(TableSeatsTest, StandingUpCoolsDownFiveSeconds) {
    sit("me", 0, 9000, 0, 0, false);
    players->MeOnSit(true);
    view.UpdateBalance(9000);
    view.PlayerStandUp("me");
    EXPECT_EQ(view.Balance->txt->text(), "BALANCE");
    EXPECT_FALSE(view.BtnStandUp->interactable());
    EXPECT_TRUE(view.BtnPlus->interactable());
    // Starts with the value before any time has passed, so six runs of one second give seven
    // entries. The second 0 at the end shows that the counter stops there and does not go
    // negative.
    std::vector<std::int32_t> counted{view.timeCoolDownUnsit};
    for (int second = 0; second < 6; ++second) {
        run(1);
        counted.push_back(view.timeCoolDownUnsit);
    }
    EXPECT_EQ(counted, (std::vector<std::int32_t>{5, 4, 3, 2, 1, 0, 0}));
}

TEST_F(TableSeatsTest, BuyingMoreIsOpenBelowTheRoomMaximumOutsideAHand) {
    // The limit is the room's WithdrawMax, which the fixture sets to 100000. A credit of 99999 is
    // therefore the highest that still leaves room to buy, and the remaining rows vary only the
    // state of the hand.
    struct Row {
        const char* name;
        std::int64_t credit;
        std::int32_t state;
        bool inHand;
        std::int32_t status;
        bool open;
    } rows[] = {
        {"at the maximum", 100000, 0, false, 0, false},
        {"one chip less, waiting", 99999, 0, false, 0, true},
        {"one chip less, after a fold", 99999, 3, true, 1, true},
        {"one chip less, in the hand", 99999, 3, true, 0, false},
        {"one chip less, results", 99999, 7, true, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Empties the seats so that each row sits "me" down afresh, with no credit or status left
        // over from the row before.
        players->DicPlayers({});
        sit("me", 0, row.credit, 0, row.status, row.inHand);
        table->TableState(row.state);
        view.UpdateButtonPlus();
        EXPECT_EQ(view.BtnPlus->interactable(), row.open);
    }
    players->DicPlayers({});
    view.UpdateButtonPlus();
    EXPECT_FALSE(view.BtnPlus->interactable()) << "a spectator";
}

TEST_F(TableSeatsTest, TheBalanceCountsWhileSeatedAndReadsBalanceOtherwise) {
    // Nobody has been marked as seated yet, so the amount is ignored and the word stays.
    view.UpdateBalance(5000);
    EXPECT_EQ(view.Balance->txt->text(), "BALANCE");
    players->MeOnSit(true);
    view.UpdateBalance(5000);
    // The balance counts towards its new value, so the text is read after a second.
    run(1);
    EXPECT_EQ(view.Balance->txt->text(), "5,000");
    view.UpdateMoneyOnTable(12500);
    EXPECT_EQ(view.TxtMoneyOnTable->text(), "12.5k");
}

}  // namespace
}  // namespace quorva::games::texas::testing
