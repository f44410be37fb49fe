/*
 * Checks the card helpers of TableCards by themselves, then the hand positions and sorting that
 * both table layouts offer. The helper tests call static functions with plain ids, a counting
 * sprite source or a seeded random generator, so they need no table. The layout tests run once per
 * view type in Layouts and branch where desktop and modern differ. For sorting, the ids go into
 * the card model first, the view deals from it, and the order is read back from the hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "LayoutFixture.h"
#include "games/tienlen/layouts/TableCards.h"

namespace quorva::games::tienlen::testing {
namespace {

TEST(TableCardsTest, FacePathsAndTheirCache) {
    // An id is the rank times ten plus a suit from 0 to 3, and the file name counts suits from 1:
    // 142 is rank 14, suit 2, so 14_3.png.
    EXPECT_EQ(TableCards::FacePath(30),
              "Assets/Quorva/TienLenModule/Assets/Bundles/Common/Images/3_1.png");
    // The folder part is 57 characters long, so the rest is the bare file name.
    EXPECT_EQ(TableCards::FacePath(142).value().substr(57), "14_3.png");
    EXPECT_EQ(TableCards::FacePath(153).value().substr(57), "15_4.png");
    // Each id breaks one bound: 34 has suit 4, 20 and 160 have ranks below 3 and above 15.
    for (int bad : {0, -30, 34, 160, 20, 2147483647}) {
        EXPECT_FALSE(TableCards::FacePath(bad)) << bad;
    }

    PathSprites sprites;
    TableCards::FaceCache cache;
    // The first call asks the source and fills the cache; the second is answered from the cache,
    // so the count of lookups stays at 1.
    EXPECT_EQ(TableCards::Face(cache, &sprites, 142)->name, "cards/AD") << "the shared card art";
    EXPECT_EQ(TableCards::Face(cache, &sprites, 142), cache.at(142));
    EXPECT_EQ(sprites.lookups, 1);
    EXPECT_EQ(TableCards::Face(cache, &sprites, 99), nullptr);  // no such card: nothing asked
    EXPECT_EQ(sprites.lookups, 1);

    // A picture whose pack has not loaded yet is asked again later.
    struct Late final : ui::SpriteSource {
        bool loaded = false;
        ui::SpritePtr sprite(std::string_view) const override {
            return loaded ? std::make_shared<ui::Sprite>() : nullptr;
        }
    } late;
    TableCards::FaceCache lateCache;
    EXPECT_EQ(TableCards::Face(lateCache, &late, 30), nullptr);
    late.loaded = true;
    // This would stay null if the failed first lookup had been cached.
    EXPECT_NE(TableCards::Face(lateCache, &late, 30), nullptr);
}

TEST(TableCardsTest, APlayLiesInOneRowAtARandomPlace) {
    engine::Random random(11);
    for (int call = 0; call < 200; ++call) {
        // The step is the width over 2.5, here 100 / 2.5 = 40. The y is a whole number from -30 to
        // 29 shared by the row.
        const auto at = TableCards::TablePositions(100, 3, random);
        ASSERT_EQ(at.size(), 3U);
        EXPECT_GE(at[0].x, -60);
        EXPECT_LE(at[0].x, 0);
        EXPECT_GE(at[0].y, -30);
        EXPECT_LE(at[0].y, 29);
        EXPECT_EQ(at[0].y, std::floor(at[0].y));
        for (std::size_t k = 1; k < 3; ++k) {
            EXPECT_FLOAT_EQ(at[k].x - at[0].x, 40.0F * static_cast<float>(k));
            EXPECT_EQ(at[k].y, at[0].y);
        }
    }
    EXPECT_TRUE(TableCards::TablePositions(100, 0, random).empty());
}

TEST(TableCardsTest, PenaltyCardsOfATurnUp) {
    // A pair of 15s is marked for a loser but not for a winner, while four 15s are marked for a
    // winner too. Three neighbouring pairs such as 3, 4 and 5 count; five single cards in a run do
    // not.
    const struct {
        std::initializer_list<int> hand;
        bool winner;
        std::vector<int> marked;
    } rows[] = {
        {{150, 151, 70, 71, 72, 73, 30}, false, {70, 71, 72, 73, 150, 151}},
        {{150, 151}, true, {}},
        {{150, 151, 152, 153}, true, {150, 151, 152, 153}},
        {{30, 31, 40, 41, 50, 51, 92}, false, {30, 31, 40, 41, 50, 51}},
        {{30, 41, 52}, false, {}},
        {{32, 43, 53, 62, 71}, false, {}},
        {{150, 151, 70, 71, 72, 73, 30, 41}, false, {70, 71, 72, 73, 150, 151}},
    };
    for (const auto& row : rows) {
        auto marked = TableCards::PenaltyCards(cardsOf(row.hand), row.winner);
        // Sorted first, so the test does not depend on the order in which the groups are found.
        std::sort(marked.begin(), marked.end());
        EXPECT_EQ(marked, row.marked);
    }
}

// Typed tests take their suite name from the fixture, so an alias gives the shared table a suite
// of its own.
template <class View>
using PositionTest = LayoutTable<View>;
TYPED_TEST_SUITE(PositionTest, Layouts);

TYPED_TEST(PositionTest, HandPositions) {
    auto& view = *this->view;
    if constexpr (TestFixture::kDesktop) {
        // 92 / 2.3 = 40 is more than 460 / 13; 460 / 4 = 115 is capped at 92.
        const struct {
            int hand, index, total;
            engine::Vector3 at;
        } rows[] = {{0, 0, 13, {-184, 5, 0}}, {0, 12, 13, {296, 5, 0}},   {0, 3, 4, {92, 5, 0}},
                    {2, 2, 13, {-264, 5, 0}}, {3, 2, 13, {-184, -75, 0}}, {1, 1, 4, {-184, 97, 0}}};
        for (const auto& row : rows) {
            const engine::Vector3 at = view.GetCardInHandPosition(row.hand, row.index, row.total);
            EXPECT_FLOAT_EQ(at.x, row.at.x) << row.hand << " " << row.index;
            EXPECT_FLOAT_EQ(at.y, row.at.y) << row.hand << " " << row.index;
        }
    } else {
        for (int hand : {0, 1, 2, 3}) {
            EXPECT_EQ(view.GetCardInHandPosition(hand, 7, 13), engine::Vector3::zero());
        }
    }
    const auto table = view.GetCardInTablePosition(2);
    ASSERT_EQ(table.size(), 2U);
    EXPECT_FLOAT_EQ(table[1].x - table[0].x, 92 / 2.5F);
}

template <class View>
using SortTest = LayoutTable<View>;
TYPED_TEST_SUITE(SortTest, Layouts);

TYPED_TEST(SortTest, ByGroupAndByValue) {
    this->seat(0, "me");
    this->seat(1, "Mira");
    // Runs come first, then triples, pairs and single cards: 9 to 12, three 3s, the pairs of 5 and
    // 15, then 70 and 140.
    const struct {
        std::initializer_list<int> hand;
        std::vector<int> byGroup;
    } rows[] = {
        {{151, 30, 120, 31, 32, 50, 140, 51, 70, 90, 100, 110, 150},
         {90, 100, 110, 120, 30, 31, 32, 50, 51, 150, 151, 70, 140}},
        {{153, 30, 72}, {30, 72, 153}},
        {{30, 52, 73, 101, 123, 142}, {30, 52, 73, 101, 123, 142}},  // no pairs, no runs
    };
    for (const auto& row : rows) {
        this->cards->PrivateCards(cardsOf(row.hand));
        this->view->DealCards();
        this->view->SortCardByGroup();
        EXPECT_EQ(this->handIds(), row.byGroup);
        this->view->SortCardByValue();
        // Sorting by value is plain ascending id order, so the same expected ids sorted serve as
        // the reference.
        auto ascending = row.byGroup;
        std::sort(ascending.begin(), ascending.end());
        EXPECT_EQ(this->handIds(), ascending);
    }
}

}  // namespace
}  // namespace quorva::games::tienlen::testing
