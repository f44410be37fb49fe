// The start of a hand (re-seating, the deal), the board at the showdown and
// the results pot by pot, on the stepped clock.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "common/behaviours/XPVO.h"

#include "TexasTableFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace quorva::games::texas::testing {
namespace {

using V = MobileTexasMainView;

// The tests here call the view's methods directly and read seats, cards and sounds back; the
// helpers record the deal and build pot results.
struct TableHandTest : TexasTableTest {
    // Steps the clock in 10 ms frames for this long, noting the first frame
    // at which each seat's small card shows.
    std::vector<std::pair<std::int32_t, std::int32_t>> dealtCards(double seconds) {
        // The vector keeps the order of appearance, while the set makes a card count once,
        // although it stays visible over many frames.
        std::vector<std::pair<std::int32_t, std::int32_t>> dealt;
        std::set<std::pair<std::int32_t, std::int32_t>> seen;
        // The cast drops a part frame at the end: 1.3 s gives 130 frames, 0.015 s would give one.
        for (int frame = 0; frame < static_cast<int>(seconds / 0.01); ++frame) {
            run(0.01, 0.01);
            // Cards that first show within the same frame are noted in the order of PlayersDict,
            // so the list tells the deal's order only if they appear in separate frames.
            for (const auto& [pos, s] : view.PlayersDict) {
                for (std::int32_t card = 0; card < 2; ++card) {
                    // The visibility test must come first: a hidden card would otherwise enter the
                    // set and be missed when it does show.
                    if (on(s->MiniCard[static_cast<std::size_t>(card)]) &&
                        seen.insert({pos, card}).second) {
                        dealt.emplace_back(pos, card);
                    }
                }
            }
        }
        return dealt;
    }

    // The hand's rank travels in Status, where -1 means a win without a banner.
    protocol::texas::PlayerWin win(const std::string& key, std::int64_t amount, std::int64_t credit,
                                   std::int32_t rank, std::vector<std::int32_t> cards = {}) {
        protocol::texas::PlayerWin w;
        w.UserKey = key;
        w.CreditWin = amount;
        w.Credit = credit;
        w.Status = rank;
        // Without cards CardWin stays unset, which is not the same as a CardWin holding an empty
        // list.
        if (!cards.empty()) {
            w.CardWin = protocol::texas::CardWin{std::move(cards)};
        }
        return w;
    }

    // This only stores the pots in the players model; the table shows them once the test calls
    // view.EventCalculating(), so result() has to come first.
    void result(std::vector<protocol::texas::WinInfo> pots) {
        protocol::texas::TexasCalculatingInfo info;
        info.WinInfos = std::move(pots);
        players->CalculatingInfoObject(info);
    }
};

TEST_F(TableHandTest, TheDealStartsAtTheSmallBlindAndTheCardsShowAfterTheWaits) {
    sit("u-2", 2, 9000);
    sit("u-5", 5, 9000, 250);
    sit("u-7", 7, 9000, 500);
    // The blinds and the dealer are set before EventStartGame, which shows the roles in the same
    // call and starts the deal at the small blind.
    table->SmallBlindIndex(5);
    table->BigBlindIndex(7);
    table->DealerIndex(2);
    view.EventStartGame();
    EXPECT_TRUE(on(seatAt(5).RoleImage)) << "roles at once";
    const auto dealt = dealtCards(1.3);
    // Pairs are (seat, card): a whole round of first cards from seat 5 over 7 and round to 2, then
    // the second cards in the same order.
    const std::vector<std::pair<std::int32_t, std::int32_t>> order{{5, 0}, {7, 0}, {2, 0},
                                                                   {5, 1}, {7, 1}, {2, 1}};
    EXPECT_EQ(dealt, order);
    run(0.2);
    for (const std::int32_t pos : {2, 5, 7}) {
        EXPECT_TRUE(on(seatAt(pos).MiniCard[0])) << pos << " shows its cards after 1.4 s";
    }
}

TEST_F(TableHandTest, TheDealOrderStartsAtTheFirstSeatWhenTheSmallBlindIsNotDealt) {
    // The order starts at the wanted seat and wraps: {2, 5, 7} from 5 gives 5, 7, 2. A seat that
    // is not in the list falls back to the first one with a warning, while an empty list gives an
    // empty order and no warning.
    struct Row {
        std::vector<std::int32_t> seats;
        std::int32_t from;
        std::vector<std::int32_t> order;
        bool warned;
    } rows[] = {
        {{2, 5, 7}, 5, {5, 7, 2}, false},
        {{2, 5, 7}, 2, {2, 5, 7}, false},
        {{2, 5, 7}, 4, {2, 5, 7}, true},
        {{}, 3, {}, false},
    };
    for (const Row& row : rows) {
        std::vector<std::string> warnings;
        log::setSink([&](log::Level level, std::string_view line) {
            if (level == log::Level::Warning) {
                warnings.emplace_back(line);
            }
        });
        EXPECT_EQ(V::DealOrder(row.seats, row.from), row.order) << row.from;
        // The sink refers to this row's vector, so it is taken off before the vector goes out of
        // scope.
        log::setSink({});
        EXPECT_EQ(warnings.size(), row.warned ? 1u : 0u) << row.from;
        // The second condition keeps a missing warning a plain failed check instead of an access
        // to an empty vector.
        if (row.warned && !warnings.empty()) {
            EXPECT_NE(warnings[0].find("the deal starts at seat 2"), std::string::npos)
                << warnings[0];
        }
    }
}

TEST_F(TableHandTest, TheTableTurnsTheShorterWayUntilTheOwnSeatIsFirst) {
    // A path leaves out its starting place, (seat + from) mod 9, and ends at the seat itself. From
    // 3, seat 4 starts at 7 and passes 6, 5, 4; from 7, seat 3 starts at 10 mod 9 = 1 and passes
    // 2, 3. With from 0 nothing moves.
    struct Row {
        std::int32_t from;
        std::int32_t seat;
        std::vector<std::int32_t> path;
    } rows[] = {
        {3, 0, {2, 1, 0}},                  // three steps toward lower seats
        {3, 4, {6, 5, 4}}, {7, 0, {8, 0}},  // two steps toward higher seats
        {7, 3, {2, 3}},    {0, 4, {}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(V::RollPath(row.from, row.seat), row.path) << row.from << "/" << row.seat;
    }
    // Both places are read before the roll, because the roll moves the seat objects themselves.
    const auto home = seatAt(0).gameObject().localPosition();
    const auto seat3 = seatAt(3).gameObject().localPosition();
    view.RollPosition(3);
    EXPECT_EQ(seatAt(0).gameObject().localPosition(), seat3) << "starts where its contents sat";
    run(0.45);
    EXPECT_EQ(seatAt(0).gameObject().localPosition(), home);
}

TEST_F(TableHandTest, OwnSeatElsewhereReseatsTheTableAroundIt) {
    auto own = sit("me", 3, 9000);
    own->Cards({10, 131});
    sit("u-5", 5, 9000);
    view.EventStartGame();
    // The offset becomes the own seat's old place, and the others shift by it: 3 - 3 = 0 for the
    // own player, 5 - 3 = 2 for u-5.
    EXPECT_EQ(players->DifPosServer(), 3);
    EXPECT_EQ(own->PosOnClient(), 0);
    EXPECT_EQ(players->GetPlayer(std::string("u-5"))->PosOnClient(), 2);
    EXPECT_EQ(seatAt(2).TxtName->text(), "Pu-5");
    run(1.5);
    EXPECT_EQ(seatAt(0).BigCard[0]->CardValue, 10);
    EXPECT_TRUE(view.CardOnTable.count(131));
}

TEST_F(TableHandTest, TheBoardFillsAtOnceOrOneMissingCardPerSecond) {
    const std::vector<std::int32_t> board{11, 12, 13, 20, 21};
    view.ShowAllCenterCard(board, false);
    run(0.25);  // a flip shows the face after 0.2 s
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(view.CenterCards[i]->CardValue, board[i]);
    }
    view.HideAllCenterCard();
    // Emptied by hand so that the sizes below count from zero: three cards after the flop, then
    // four, then five.
    view.CardOnTable.clear();
    view.OpenThreeCard({11, 12, 13});
    run(0.25);
    view.ShowAllCenterCard(board, true);
    EXPECT_EQ(view.CardOnTable.size(), 4U) << "the first missing card at once";
    // At 0.9 s the fourth card has finished its flip, but the full second before the fifth is not
    // over.
    run(0.9);
    EXPECT_EQ(view.CenterCards[3]->CardValue, 20);
    EXPECT_EQ(view.CardOnTable.size(), 4U);
    // Now 1.25 s have passed: the fifth card turns at 1 s and shows its face at 1.2 s.
    run(0.35);
    EXPECT_EQ(view.CenterCards[4]->CardValue, 21);
    EXPECT_EQ(view.CardOnTable.size(), 5U);
    // Drops the sounds of the earlier turns, so that the check below hears just the last call.
    sounds->played.clear();
    view.ShowAllCenterCard(board, true);
    run(1.1);
    EXPECT_EQ(view.CenterCards[4]->CardValue, 21);
    EXPECT_TRUE(sounds->played.empty()) << "a complete board turns nothing";
}

TEST_F(TableHandTest, TwoPotsShowTheirWinnersInTurnWithTheHandName) {
    sit("me", 0, 0);
    sit("u-2", 2, 0);
    sit("u-4", 4, 0);
    view.ShowAllCenterCard({11, 12, 13, 20, 21}, false);
    protocol::texas::WinInfo main;
    main.PotIndex = 0;
    // Card 99 is not on the board and u-9 has no seat; neither may stop the display. As the last
    // winner, u-9 still names the hand with rank 5, in place of u-2's rank 2.
    main.PlayerWins = std::vector{win("u-2", 3000, 3000, 2, {11, 12, 13, 99}), win("u-9", 1, 1, 5)};
    protocol::texas::WinInfo side;
    side.PotIndex = 1;
    side.PlayerWins = std::vector{win("u-4", 800, 3800, -1)};
    result({main, side});
    view.EventCalculating();
    EXPECT_TRUE(on(seatAt(2).WinObj));
    EXPECT_TRUE(on(view.ImgRankCard)) << "the last winner's rank (flush) names the hand";
    EXPECT_TRUE(heard("voice_flush_win"));
    EXPECT_EQ(players->GetPlayer(std::string("u-2"))->Credit(), 3000);
    EXPECT_TRUE(view.CardOnTable.at(11)->gameObject().activeSelf());
    // The first pot is still up at 1.9 s; the next step reaches 2.1 s, where the second pot has
    // replaced it.
    run(1.9);
    EXPECT_TRUE(on(seatAt(2).WinObj));
    EXPECT_FALSE(on(seatAt(4).WinValueObj));
    run(0.2);
    EXPECT_FALSE(on(seatAt(2).WinObj)) << "the first pot's banner is down";
    EXPECT_FALSE(on(seatAt(4).WinObj)) << "status -1: no banner";
    EXPECT_TRUE(on(seatAt(4).WinValueObj)) << "but the amount";
    EXPECT_FALSE(on(view.ImgRankCard));
    run(2.1);
    EXPECT_FALSE(on(seatAt(4).WinValueObj));
}

TEST_F(TableHandTest, APotWithNoPlaceOnTheTableStillShowsItsWinners) {
    for (const std::int32_t index : {-1, 9}) {
        SCOPED_TRACE(index);
        // Seated again with nothing on each pass, so that the 1,500 below comes from this pass's
        // pot.
        sit("u-2", 2, 0);
        protocol::texas::WinInfo pot;
        pot.PotIndex = index;
        pot.PlayerWins = std::vector{win("u-2", 1500, 1500, 3)};
        result({pot});
        view.EventCalculating();
        EXPECT_TRUE(on(seatAt(2).WinObj));
        EXPECT_TRUE(on(seatAt(2).WinValueObj));
        EXPECT_EQ(players->GetPlayer(std::string("u-2"))->Credit(), 1500);
        // Lets the pot's showing end, so the next index starts with the banner down.
        run(2.1);
        EXPECT_FALSE(on(seatAt(2).WinObj));
    }
}

TEST_F(TableHandTest, AnOwnWinAboveTheStakeShowsTheExperienceGain) {
    struct Row {
        std::int64_t won;
        bool gain;
    } rows[] = {{10000, true}, {3000, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.won);
        auto own = sit("me", 0, 0);
        // The stake lies between the two rows: a win of 10,000 is above 4,000 and shows a gain,
        // one of 3,000 is below it and shows none.
        own->TotalMoneyOnTable(4000);
        protocol::texas::WinInfo pot;
        pot.PlayerWins = std::vector{win("me", row.won, row.won, 1)};
        result({pot});
        auto* xp = view.ExpVO ? view.ExpVO->getComponent<common::XPVO>() : nullptr;
        ASSERT_NE(xp, nullptr);
        // The same view serves both rows, so a text left by the first would pass for a gain in the
        // second.
        if (auto* text = xp->TxtAmount.get()) {
            text->setText("");
        }
        view.EventCalculating();
        run(2.1);
        EXPECT_TRUE(heard("slot_win"));
        EXPECT_EQ(!xp->TxtAmount->text().empty(), row.gain);
    }
}

TEST_F(TableHandTest, WinningCardsRiseAndTheRestGrey) {
    view.ShowAllCenterCard({11, 12, 13, 20, 21}, false);
    // The ids 77 and 78 match no board card and must be skipped; 12 and 20 are on the board but
    // not in the winning hand.
    view.ShowWinCard({11, 13, 21, 77, 78});
    for (const auto& [id, card] : view.CardOnTable) {
        const bool winning = id == 11 || id == 13 || id == 21;
        EXPECT_EQ(card->gameObject().localPosition().y > 0, winning) << id;
        EXPECT_EQ(card->CardImage->color() == ui::Color::white(), winning) << id;
    }
}

TEST_F(TableHandTest, RanksOutsideTheScaleHideTheHandName) {
    for (const std::int32_t rank : {-1, 10, 42}) {
        // A valid rank goes up first, so the name is hidden by the second call and not merely
        // because it was never shown.
        view.ShowRankCard(3);
        view.ShowRankCard(rank);
        EXPECT_FALSE(on(view.ImgRankCard)) << rank;
    }
    // A sprite's place in the list is its rank: 0 is the high card, 4 the straight and 9 the royal
    // flush.
    for (const char* name : {"rank/high_card", "rank/pair", "rank/two_pair", "rank/three_of_a_kind",
                             "rank/straight", "rank/flush", "rank/full_house",
                             "rank/four_of_a_kind", "rank/straight_flush", "rank/royal_flush"}) {
        view.ListRankCard.push_back(picture(name));
    }
    view.ShowRankCard(4);
    ASSERT_TRUE(on(view.ImgRankCard));
    EXPECT_EQ(view.ImgRankCard->sprite()->name, "rank/straight");
    EXPECT_TRUE(heard("voice_straight_win"));
    EXPECT_EQ(V::RankSpriteName(9), std::string("ROYAL FLUSH"));
    EXPECT_EQ(V::RankVoice(0), std::string("voice_highcard_win"));
}

}  // namespace
}  // namespace quorva::games::texas::testing
