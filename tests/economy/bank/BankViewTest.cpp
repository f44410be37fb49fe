/*
 * Checks the arithmetic and the drawing of the bank screen. The star, pile and total checks call
 * static functions of the view with tables of inputs, so they need no scene. The drawing check
 * builds a small column of images, lets the view light them for a count and reads the result back
 * as a short string to compare.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "economy/bank/views/BankView.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"

namespace quorva::economy::testing {
namespace {

using V = BankView;

// Rows come in pairs, the lowest and highest gem count of a band, so a boundary off by one fails:
// 10 gems still give one star, 11 give two. Zero and negative balances give none, and the top band
// has no upper end here.
TEST(BankView, StarsFollowTheGemBands) {
    const std::vector<std::pair<std::int64_t, int>> rows = {
        {-3, 0},    {0, 0},     {1, 1},     {10, 1},
        {11, 2},    {20, 2},    {21, 3},    {40, 3},
        {41, 4},    {70, 4},    {71, 5},    {100, 5},
        {101, 6},   {200, 6},   {201, 7},   {400, 7},
        {401, 8},   {600, 8},   {601, 9},   {800, 9},
        {801, 10},  {1000, 10}, {1001, 11}, {2000, 11},
        {2001, 12}, {4000, 12}, {4001, 13}, {6000, 13},
        {6001, 14}, {8000, 14}, {8001, 15}, {2'000'000'000, 15}};
    for (const auto& [gems, stars] : rows) {
        EXPECT_EQ(V::StarCount(gems), stars) << gems;
    }
}

// 987,654,321 reads as 4 × 1,000 + 13 × 50,000 + 37 × 1,000,000 + 19 × 50,000,000 = 987,654,000;
// the last 321 shows in no pile. A negative balance gives empty piles.
TEST(BankView, PilesCountTheCoinBalance) {
    const std::vector<std::pair<std::int64_t, V::Piles>> rows = {
        {0, {0, 0, 0, 0, 0}},
        {-987'654'321, {0, 0, 0, 0, 0}},
        {987'654'321, {4, 13, 37, 19, 0}},
        {20'000'000'000, {0, 0, 0, 0, 1}},
        {35'000'000'000, {0, 0, 0, 50, 6}},
        {35'050'000'000, {0, 0, 50, 50, 6}},
        {35'051'000'000, {0, 20, 50, 50, 6}},
        {35'051'050'000, {50, 20, 50, 50, 6}},
    };
    for (const auto& [money, piles] : rows) {
        EXPECT_EQ(V::PileCounts(money), piles) << money;
    }
}

TEST(BankView, GemsCountAMillionEachWithoutOverflow) {
    protocol::BankItem b;
    b.Coin = 1'000;
    b.GameCoin = 500;
    b.Gem = 2'500;
    EXPECT_EQ(V::SavingOf(b.Gem), 2'500'000'000);
    EXPECT_EQ(V::TotalOf(b), 2'500'001'500);
    // The largest gem count times a million needs 64 bits, and adding it to a coin balance one
    // below the 64-bit maximum must stop at that maximum instead of wrapping round.
    b.Gem = std::numeric_limits<std::int32_t>::max();
    b.Coin = std::numeric_limits<std::int64_t>::max() - 1;
    EXPECT_EQ(V::SavingOf(b.Gem), 2'147'483'647'000'000);
    EXPECT_EQ(V::TotalOf(b), std::numeric_limits<std::int64_t>::max());
}

// A column of three full stacks and an open stack of ten single pieces.
struct Column {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& root = scene.createObject("BankPrefab");
    V& view = root.addComponent<V>();
    std::vector<engine::Ref<engine::GameObject>> column;

    Column() {
        for (int i = 0; i < 4; ++i) {
            auto& stack = root.createChild("stack" + std::to_string(i));
            stack.addComponent<ui::Image>();
            column.emplace_back(stack);
        }
        for (int i = 0; i < 10; ++i) {
            column.back()->createChild("piece" + std::to_string(i)).addComponent<ui::Image>();
        }
    }
    // "L" lit, "f" faded, "-" hidden (the open stack's own image: "E" shown faded, "x" off).
    std::string drawn() const {
        std::string out;
        for (std::size_t j = 0; j + 1 < column.size(); ++j) {
            out += column[j]->getComponent<ui::Image>()->color().a == V::LIT ? "L" : "f";
        }
        const auto* open = column.back()->getComponent<ui::Image>();
        out += open->enabled() ? (open->color().a == V::FADED ? " E " : " ? ") : " x ";
        for (std::size_t i = 0; i < column.back()->childCount(); ++i) {
            out +=
                column.back()->child(i)->getComponent<ui::Image>()->color().a == V::LIT ? "L" : "-";
        }
        return out;
    }
};

TEST(BankView, ColumnsDrawFullStacksAndSinglePieces) {
    // Exact tens stay in the open stack: 20 lights one full stack plus ten pieces, not two full
    // stacks. Full stacks light from the one beside the open stack outwards.
    const std::vector<std::pair<std::int64_t, std::string>> rows = {
        {0, "fff E ----------"},  {10, "fff x LLLLLLLLLL"}, {20, "ffL x LLLLLLLLLL"},
        {25, "fLL x LLLLL-----"}, {40, "LLL x LLLLLLLLLL"},
    };
    for (const auto& [count, drawing] : rows) {
        Column c;
        c.view.ProcessorShowMoney1(c.column, count);
        EXPECT_EQ(c.drawn(), drawing) << count;
    }
}

}  // namespace
}  // namespace quorva::economy::testing
