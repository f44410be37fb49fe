/*
 * Tests the money side of a dice round at two levels: the ledger that works out what is owed and
 * who pays, and the chip view that shows it with flying and stacked chips. Ledger tests feed
 * stakes and dice straight in and compare figures. View tests fill shared models, then send bets,
 * moves and state changes and step the clock at 60 frames a second; state 8 collects lost stakes,
 * state 9 starts the timed payouts and state 1 breaks them off. Chips are drawn from a pool, so
 * their count also shows whether they are reused.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/format/ChipHelper.h"
#include "games/dice/models/DiceDealerModel.h"
#include "games/dice/models/DiceItemModel.h"
#include "games/dice/models/DiceUserBetMoveHistory.h"
#include "games/dice/models/DiceUserModel.h"
#include "games/dice/models/DiceWinModel.h"
#include "games/dice/views/MobileDiceChip/DiceChipLedger.h"
#include "games/dice/views/MobileDiceChip/MobileDiceChipView.h"
#include "platform/engine/GameObject.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::games::dice {
namespace {

using Ledger = DiceChipLedger;
using V = MobileDiceChipView;

// Lists the winning boxes of a throw. Each die adds its own face, so 3, 3, 3 names Three three
// times, and the ledger pays by that count. Small (4 to 10) or Big (11 to 17) follows once; sums
// of 3 and 18 get neither.
std::vector<DiceCode> codes(std::initializer_list<int> faces) {
    std::vector<DiceCode> out;
    int sum = 0;
    for (int f : faces) {
        out.push_back(static_cast<DiceCode>(f));
        sum += f;
    }
    if (sum >= 4 && sum <= 10) {
        out.push_back(DiceCode::Small);
    } else if (sum >= 11 && sum <= 17) {
        out.push_back(DiceCode::Big);
    }
    return out;
}

TEST(DiceChipLedger, DrawDoneOwesEachWinningBoxByItsOccurrencesAndCollectsTheRest) {
    struct Row {
        std::initializer_list<int> faces;
        // Indexed by box code from 1 to 8, with slot 0 left at zero; the stakes use the same
        // layout.
        std::array<std::int64_t, 9> owed;
        std::int64_t table;
        std::vector<std::uint8_t> wins;
    };
    // Stakes: 100 on Three, 10 on Small, 1 on Big, 1000 on One, 5 on Six.
    const std::array<std::int64_t, 9> stakes{0, 1000, 0, 100, 0, 0, 5, 10, 1};
    // For 3, 3, 3 the 100 on Three owes 300 and the 10 on Small owes 10 (sum 9), while One, Six
    // and Big lose 1,006 to the table. A winning stake itself counts in neither figure. The
    // triples of 1 and 6 win no Small or Big, so those two stakes are collected as well.
    const Row rows[] = {
        {{3, 3, 3}, {0, 0, 0, 300, 0, 0, 0, 10, 0}, 1000 + 5 + 1, {3, 7}},
        {{1, 1, 1}, {0, 3000, 0, 0, 0, 0, 0, 0, 0}, 100 + 5 + 10 + 1, {1}},
        {{6, 6, 6}, {0, 0, 0, 0, 0, 0, 15, 0, 0}, 1000 + 100 + 10 + 1, {6}},
    };
    for (const Row& r : rows) {
        Ledger l;
        l.reset();
        l.drawDone(stakes, codes(r.faces));
        EXPECT_EQ(l.dices_Amount, r.owed) << *r.faces.begin();
        EXPECT_EQ(l.table_Amount, r.table) << *r.faces.begin();
        EXPECT_EQ(l.diceWins, r.wins) << *r.faces.begin();
    }
}

TEST(DiceChipLedger, APayoutComesFromTheFirstSourceThatCoversIt) {
    struct Row {
        const char* what;
        std::int64_t table, playerBet, playerHold;
        std::vector<std::pair<Ledger::Source, bool>> takes;
        std::int64_t tableAfter, playerBetAfter;
    };
    // A payout of 1,000 is asked of the table pile, then the dealer's total bet, then the dealer's
    // hold. An empty source is passed over without an entry. One that falls short is emptied, yet
    // the next is still charged in full: with 400 on the pile the dealer goes from 5,000 to 4,000,
    // not to 4,400.
    const Row rows[] = {
        {"pile covers", 3000, 0, 0, {{Ledger::Table, true}}, 2000, 0},
        {"no pile, dealer bet covers", 0, 5000, 0, {{Ledger::PlayerTotalBet, true}}, 0, 4000},
        {"pile short, dealer covers",
         400,
         5000,
         0,
         {{Ledger::Table, false}, {Ledger::PlayerTotalBet, true}},
         0,
         4000},
        {"nothing covers",
         400,
         300,
         200,
         {{Ledger::Table, false}, {Ledger::PlayerTotalBet, false}, {Ledger::PlayerHold, false}},
         0,
         0},
    };
    for (const Row& r : rows) {
        Ledger l;
        l.table_Amount = r.table;
        l.player_dealer_TotalBetAmount = r.playerBet;
        l.player_dealer_HoldAmount = r.playerHold;
        std::vector<std::pair<Ledger::Source, bool>> got;
        // The order of the takes matters as much as their result, so both are compared as one
        // list.
        for (const auto& t : l.pay(1000)) {
            got.emplace_back(t.source, t.covers);
        }
        EXPECT_EQ(got, r.takes) << r.what;
        EXPECT_EQ(l.table_Amount, r.tableAfter) << r.what;
        EXPECT_EQ(l.player_dealer_TotalBetAmount, r.playerBetAfter) << r.what;
    }
}

TEST(DiceChipLedger, FiguresSaturateAndNeverGoNegative) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    Ledger l;
    // One holds 2^62, and paid twice that is 2^63, one more than the type can hold, so it stops at
    // the maximum. Small is at the maximum already and is paid once.
    const std::array<std::int64_t, 9> stakes{0, kMax / 2 + 1, 0, 0, 0, kMax, -50, kMax, 0};
    l.drawDone(stakes, codes({1, 1, 2}));  // One twice, Small
    EXPECT_EQ(l.dices_Amount[1], kMax);
    EXPECT_EQ(l.dices_Amount[7], kMax);
    EXPECT_EQ(l.dices_Amount[6], 0);
    EXPECT_EQ(l.table_Amount, kMax);  // Five alone; the negative Six is no stake
    // A payout of zero or less takes from no source.
    EXPECT_TRUE(l.pay(-5).empty());
    EXPECT_TRUE(l.pay(0).empty());
}

// A ChipHelper with chips 1, 10, 100 and 1,000.
struct Chips : ui::testing::UiScene {
    engine::GameObject& helperObject = scene.createObject("Chips");
    common::ChipHelper& helper = helperObject.addComponent<common::ChipHelper>(pictures());
    static std::vector<ui::SpritePtr> pictures() {
        std::vector<ui::SpritePtr> out;
        for (const char* n : {"chip_1", "chip_10", "chip_100", "chip_1000"}) {
            auto s = std::make_shared<ui::Sprite>();
            s->name = n;
            out.push_back(s);
        }
        return out;
    }
};

// Draws what it is told.
struct Drawn : engine::IRandom {
    std::vector<int> next;
    float range(float min, float) override { return min; }
    // Hands out the queued numbers one by one and 0 once they run out, so a test fixes where a
    // chip starts. Each call also checks the bounds the view asks for.
    int range(int min, int max) override {
        EXPECT_EQ(min, -100);
        EXPECT_EQ(max, 100);
        int v = next.empty() ? 0 : next.front();
        if (!next.empty()) {
            next.erase(next.begin());
        }
        return v;
    }
};

// The chip view over a table whose 24 anchors sit 100 units apart in a row.
struct ChipTable : Chips {
    // The models are shared with the view, so a test can change them after set-up and the view
    // reads the new values.
    std::shared_ptr<DiceUserModel> user = std::make_shared<DiceUserModel>();
    std::shared_ptr<DiceItemModel> items = std::make_shared<DiceItemModel>();
    std::shared_ptr<DiceWinModel> wins = std::make_shared<DiceWinModel>();
    std::shared_ptr<DiceDealerModel> dealers = std::make_shared<DiceDealerModel>();
    std::shared_ptr<DiceUserBetMoveHistory> history = std::make_shared<DiceUserBetMoveHistory>();
    std::shared_ptr<Drawn> random = std::make_shared<Drawn>();
    engine::GameObject& root = box(canvas, "Chips", {0, 0, 800, 600}, false);
    V& view = root.addComponent<V>();
    int winInfo = 0;

    ChipTable() {
        // The key "me" marks the player; bets and wins under another key count as someone else's.
        DiceUserItem me;
        me.UserKey = std::string("me");
        user->DiceUserItem(me);
        // The eight boxes exist from the start with nothing on them, because stake only updates a
        // box that is there.
        for (std::uint8_t code = 1; code <= 8; ++code) {
            items->Add(std::make_shared<DiceItem>(DiceItem{std::nullopt, code, 0}));
        }
        // Empty dealer entries, so both sides have figures to read; a test that needs amounts
        // replaces one before Init.
        dealers->UpdateServerDealerItem(std::make_shared<DealerItem>());
        dealers->UpdatePlayerDealerItem(std::make_shared<DealerItem>());
        // Named as the view looks them up and placed at x = 100 times the code, so a chip's x
        // tells which anchor it belongs to.
        for (int code = 1; code <= V::kAnchors; ++code) {
            box(root, std::string(V::AnchorName(code)), {100.0f * code, 300, 10, 10}, false);
        }
        view.Pool = &box(root, "Pool", {0, 0, 1, 1}, false);
        view.Used = &box(root, "Used", {0, 0, 1, 1}, false);
        view.ChipPrefab = &box(root, "Chip", {0, 0, 40, 40});
        for (const char* t : {"Table", "PTB", "PH", "STB", "SH", "PW", "SW", "BW"}) {
            box(root, t, {0, 0, 1, 1}, false).addComponent<ui::Text>();
        }
        view.TxtTablerDealer = text("Table");
        view.TxtPlayerTotalBet = text("PTB");
        view.TxtServerTotalBet = text("STB");
        view.TxtBalanceWinAmount = text("BW");
        view.TxtServerWinAmount = text("SW");
        view.diceUserModel = user;
        view.diceItemModel = items;
        view.diceWinModel = wins;
        view.diceDealerModel = dealers;
        view.betMoveHistory = history;
        view.random = random;
        view.chipHelper = &helper;
        // Counts the notices that close a settlement, which must come once, or not at all when it
        // is broken off.
        view.viewDispatcher().addListener(V::SHOW_WIN_INFO, [this] { ++winInfo; });
    }
    engine::Ref<ui::Text> text(const char* name) {
        return root.findChild(name)->getComponent<ui::Text>();
    }
    engine::Vector3 at(int code) { return root.findChild(V::AnchorName(code))->position(); }
    std::size_t stack(int code) { return view.ListChipOnPosDict[code].size(); }
    // Used holds both standing and flying chips, so the flying ones are what the stacks do not
    // account for. Chips riding on another one are its children and are not counted.
    std::size_t flying() { return view.Used->childCount() - onStacks(); }
    std::size_t onStacks() {
        std::size_t n = 0;
        for (int code = 1; code <= V::kAnchors; ++code) {
            n += stack(code);
        }
        return n;
    }
    // Adds to the box (as the server's bets and moves do) and relays its stack.
    void stake(std::uint8_t box, std::int64_t amount, bool mine) {
        // The model must change first: the view draws the box's new total, not the amount added.
        // Only own stakes enter the history, which decides whose chips fly home at the settlement.
        items->Update(box, amount);
        view.StackChipOnPos(*items->DiceItem(box));
        if (mine) {
            BetItem b;
            b.UserKey = std::string("me");
            b.BetOn = box;
            b.Amount = amount;
            history->AddBet(std::make_shared<BetItem>(b));
        }
    }
    void dice(int a, int b, int c) {
        wins->UpdateDiceWin(1, DiceWinItem{a});
        wins->UpdateDiceWin(2, DiceWinItem{b});
        wins->UpdateDiceWin(3, DiceWinItem{c});
    }
    // Rounds to the nearest frame, so 0.35 s is 21 frames even if the product comes out slightly
    // low.
    void seconds(double s) { frame(static_cast<int>(s * 60 + 0.5)); }
};

BetItem betBy(const char* who, std::uint8_t on, std::int64_t amount) {
    BetItem b;
    b.UserKey = std::string(who);
    b.BetOn = on;
    b.Amount = amount;
    return b;
}

TEST(MobileDiceChipView, BetsFlyFromTheBalanceOrNearTheBoxAndReturnToThePool) {
    ChipTable t;
    t.view.Init();
    // 2,000 breaks into two chips of 1,000, and an own bet starts from the balance anchor.
    t.view.OnBet(betBy("me", 3, 2000));
    ASSERT_EQ(t.flying(), 2u);
    EXPECT_EQ(t.view.Used->child(0)->position().x, t.at(V::Balance).x);
    t.seconds(0.35);  // the second chip leaves 0.1 s after the first
    EXPECT_EQ(t.flying(), 1u);
    // 0.45 s in all: the second chip has landed too, and both wait in the pool.
    t.seconds(0.1);
    EXPECT_EQ(t.flying(), 0u);
    EXPECT_EQ(t.view.Pool->childCount(), 2u);

    // Used as the x and then the y offset from the box, since another player's bet has no balance
    // to come from.
    t.random->next = {-100, 99};
    t.view.OnBet(betBy("other", 5, 10));
    ASSERT_EQ(t.flying(), 1u);
    const auto* chip = t.view.Used->child(0);
    EXPECT_FLOAT_EQ(chip->position().x, t.at(5).x - 100);
    EXPECT_FLOAT_EQ(chip->position().y, t.at(5).y + 99);
    EXPECT_EQ(t.view.chipsMade(), 2u);  // taken from the pool
}

TEST(MobileDiceChipView, AMoveFliesAsOneStackInTwiceTheChipTime) {
    ChipTable t;
    t.view.Init();
    MoveItem m;
    m.MoveFrom = 7;
    m.MoveTo = 8;
    // 1,110 is one chip each of 1,000, 100 and 10: one leads and two are its children.
    m.Amount = 1110;
    t.view.OnMove(m);
    ASSERT_EQ(t.view.Used->childCount(), 1u);  // the others ride on the first
    EXPECT_EQ(t.view.Used->child(0)->childCount(), 2u);
    // A single chip would have landed by now. The stack arrives before 0.65 s, and its riders then
    // go back to the pool one by one with the leader.
    t.seconds(0.55);
    EXPECT_EQ(t.view.Pool->childCount(), 0u);
    t.seconds(0.1);
    EXPECT_EQ(t.view.Pool->childCount(), 3u);
    EXPECT_EQ(t.view.Used->childCount(), 0u);
}

TEST(MobileDiceChipView, StacksReuseThePoolAndLayDealerCreditInColumns) {
    ChipTable t;
    t.view.Init();
    // Three chips are made for 3,000 and given back at 0. The 1,000 on box 2 takes one of them, so
    // the number made stays 3.
    t.stake(1, 3000, false);
    t.stake(1, -3000, false);  // back to 0
    t.stake(2, 1000, false);
    EXPECT_EQ(t.view.chipsMade(), 3u);
    EXPECT_EQ(t.stack(1), 0u);
    EXPECT_EQ(t.stack(2), 1u);
    t.view.StackChipOnDealer(V::ServerDealer, 12000, true);  // twelve 1,000 chips
    ASSERT_EQ(t.stack(V::ServerDealer), 12u);
    const auto base = t.at(V::ServerDealer);
    // Index 10 is the eleventh chip: ten fill a column, so this one starts the next at the height
    // of the base.
    const auto eleventh = t.view.ListChipOnPosDict[V::ServerDealer][10]->position();
    EXPECT_FLOAT_EQ(eleventh.x, base.x - 36);  // one column to the left (width 40 - 4)
    EXPECT_FLOAT_EQ(eleventh.y, base.y);
    t.view.StackChipOnPos(99, 5);  // no such anchor: nothing, logged
}

TEST(MobileDiceChipView, DrawDoneCollectsLostStakesAndTheSettlementPaysBoxByBox) {
    ChipTable t;
    auto server = std::make_shared<DealerItem>();
    // The house can pay from 5,000; its result of -700 is only shown at the end and plays no part
    // in the payouts.
    server->TotalBetAmount = 5000;
    server->TotalWin = -700;
    t.dealers->UpdateServerDealerItem(server);
    t.view.Init();
    t.stake(3, 100, true);    // own: pays 300
    t.stake(7, 1000, false);  // someone else's Small: pays 1,000
    t.stake(8, 10, true);     // Big loses
    // 3 + 3 + 3 is 9, so Three wins three times over and Small once, while Big loses its 10 to the
    // table.
    t.dice(3, 3, 3);
    // The win list has to be in place before the settlement, which takes the player's result from
    // it.
    WinItem mine;
    mine.UserKey = std::string("me");
    mine.TotalWin = 290;
    t.wins->ListWinItem({std::make_shared<WinItem>(mine)});

    t.view.StateChange(8);
    EXPECT_EQ(t.view.ledger.table_Amount, 10);
    EXPECT_EQ(t.view.TxtTablerDealer->text(), "10");
    EXPECT_EQ(t.stack(8), 0u);
    EXPECT_EQ(t.view.ledger.dices_Amount[3], 300);

    // Payouts go box by box, the first at once. They stand on the anchor eight above the box, so
    // Three's 300 lies on 11 as three chips of 100. The short pile is emptied and the house pays
    // the full 300, leaving 4,700.
    t.view.StateChange(9);
    // Three: the pile (10) falls short, the house's total bet covers.
    EXPECT_EQ(t.stack(3 + 8), 3u);
    EXPECT_EQ(t.view.ledger.table_Amount, 0);
    EXPECT_EQ(t.view.ledger.server_dealer_TotalBetAmount, 4700);
    EXPECT_EQ(t.stack(7 + 8), 0u);
    // The next box follows about half a second later: Small's 1,000 brings the house to 3,700.
    t.seconds(0.55);
    EXPECT_EQ(t.stack(7 + 8), 1u);
    EXPECT_EQ(t.view.ledger.server_dealer_TotalBetAmount, 3700);
    EXPECT_EQ(t.view.TxtServerTotalBet->text(), "<color=#FFFFFF>Total bet</color>\n3.7k");
    // 2.95 s into the settlement the closing notice is still to come; by 3.15 s it has been sent
    // once and the box stacks are gone.
    t.seconds(2.4);
    EXPECT_EQ(t.winInfo, 0);
    t.seconds(0.2);
    EXPECT_EQ(t.winInfo, 1);
    EXPECT_EQ(t.stack(3), 0u);
    EXPECT_EQ(t.stack(7 + 8), 0u);
    // Results carry their sign, and the house's total bet goes blank once it is on its way back to
    // the credit.
    EXPECT_EQ(t.view.TxtBalanceWinAmount->text(), "+290");
    EXPECT_EQ(t.view.TxtServerWinAmount->text(), "-700");
    EXPECT_EQ(t.view.TxtServerTotalBet->text(), "");
    // Only the own box flies home: two stacks of Three (its stake and payout),
    // then the house's total bet back to its credit.
    EXPECT_EQ(t.view.Used->childCount() - t.onStacks(), 3u);
}

TEST(MobileDiceChipView, ASpectatorsSettlementLeavesTheBalanceResultEmpty) {
    ChipTable t;
    t.view.Init();
    t.stake(1, 100, false);
    t.dice(1, 2, 3);
    // Only another key is in the win list and no own stake is in the history, so the settlement
    // still ends with its notice but has nothing to bring home.
    WinItem other;
    other.UserKey = std::string("other");
    other.TotalWin = 100;
    t.wins->ListWinItem({std::make_shared<WinItem>(other)});
    t.view.StateChange(8);
    t.view.StateChange(9);
    t.seconds(3);
    EXPECT_EQ(t.winInfo, 1);
    EXPECT_EQ(t.view.TxtBalanceWinAmount->text(), "");
    EXPECT_EQ(t.stack(1), 0u);
    EXPECT_EQ(t.view.Used->childCount(), 0u) << "no stack flies to the balance";
}

TEST(MobileDiceChipView, TheNextGameStopsTheSettlementBeforeItClearsNewStakes) {
    ChipTable t;
    t.view.Init();
    t.stake(2, 100, true);
    t.dice(2, 5, 6);
    t.view.StateChange(8);
    t.view.StateChange(9);
    EXPECT_TRUE(t.view.settling());
    // Must stop the running payouts at once. If they ran on, their clean-up would take the chips
    // of the stake placed below and send a notice in the middle of the new game.
    t.view.StateChange(1);
    EXPECT_FALSE(t.view.settling());
    t.items->ResetAll();
    t.stake(2, 1000, true);  // the new game's stake
    // Long enough for the stopped settlement to have ended, so a timer left running would show
    // here.
    t.seconds(3);
    EXPECT_EQ(t.stack(2), 1u);
    EXPECT_EQ(t.winInfo, 0);
}

// An own win starts the floating experience text; a loss leaves it.
TEST(MobileDiceChipView, AnOwnWinStartsTheExperienceText) {
    // 2,500,000 shows as 2, with the half million dropped. The stake on One wins its box in both
    // runs; the sign of TotalWin alone decides whether the text starts.
    for (const std::int64_t win : {2'500'000LL, -300LL}) {
        SCOPED_TRACE(win);
        ChipTable t;
        auto& exp = t.box(t.root, "Exp", {0, 0, 1, 1}, false);
        auto& xp = exp.addComponent<common::XPVO>();
        xp.StartPos = &t.box(exp, "Start", {0, 0, 1, 1}, false);
        xp.EndPos = &t.box(exp, "End", {0, 100, 1, 1}, false);
        xp.TxtAmount = &t.box(exp, "Text", {0, 0, 1, 1}, false).addComponent<ui::Text>();
        t.view.ExpVO = &xp;
        t.view.Init();
        t.stake(1, 100, true);
        t.dice(1, 2, 3);
        WinItem mine;
        mine.UserKey = std::string("me");
        mine.TotalWin = win;
        t.wins->ListWinItem({std::make_shared<WinItem>(mine)});
        t.view.StateChange(8);
        t.view.StateChange(9);
        t.seconds(3);
        EXPECT_EQ(xp.TxtAmount->text(), win > 0 ? "xp + 2" : "");
    }
}

// The drag line runs from the start box's anchor to the pointer while a move
// is dragged: turned so its up axis points there, as long as the distance.
TEST(MobileDiceChipView, TheDragLineStretchesFromTheStartBoxToThePointer) {
    ChipTable t;
    auto& line = t.box(t.root, "ChipLine", {0, 0, 6, 0}, false);
    t.view.ChipLine = &line;
    t.view.Init();
    const engine::Vector3 from = t.at(3);
    // No box is open and no drag is on, so the call must hide the line, whatever the pointer's
    // place.
    t.view.UpdateChipLine(from + engine::Vector3{0, 200, 0});
    EXPECT_FALSE(line.activeSelf()) << "no drag yet";

    // The line needs both: the open box gives its foot, the drag flag lets it show.
    t.user->StartClickOn(3);
    t.user->IsDrag(true);
    struct Row {
        engine::Vector3 offset;
        float height;
    };
    // The lengths are plain distances: -30 and -40 give 50, so the up axis must read -0.6 and
    // -0.8. The three offsets point up, right and down to the left, to catch a wrong turn or sign.
    for (const Row& r : {Row{{0, 200, 0}, 200}, Row{{100, 0, 0}, 100}, Row{{-30, -40, 0}, 50}}) {
        t.view.UpdateChipLine(from + r.offset);
        EXPECT_TRUE(line.activeSelf());
        EXPECT_EQ(line.position(), from);
        const engine::Vector3 up = line.rotation() * engine::Vector3::up();
        EXPECT_NEAR(up.x, r.offset.x / r.height, 1e-4);
        EXPECT_NEAR(up.y, r.offset.y / r.height, 1e-4);
        EXPECT_NEAR(ui::RectTransform::of(line).sizeDelta().y, r.height, 0.01);
        // Only the length follows the pointer; the width of 6 is kept.
        EXPECT_FLOAT_EQ(ui::RectTransform::of(line).sizeDelta().x, 6);
    }
    // The end of the drag alone hides the line, though box 3 is still open in the model.
    t.user->IsDrag(false);
    t.view.UpdateChipLine(from);
    EXPECT_FALSE(line.activeSelf());
}

}  // namespace
}  // namespace quorva::games::dice
