/*
 * Covers the level formulas and the level, achievement and coin log screens that open over the
 * lobby shell. The formulas are tested alone first, and the level screen's expected texts are then
 * computed from those same functions. Screen tests make a Shell ready with a player, open a screen
 * by a click or a "prefab_add" message, run frames so that it appears, and close it the same way.
 * The log test also plays the server's part by handing its rows to the log model.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>

#include "common/format/MoneyHelper.h"
#include "lobby/shell/LevelFormulas.h"
#include "lobby/shell/LogItemVO.h"
#include "platform/ui/ProgressIndicator.h"
#include "platform/ui/RichText.h"
#include "tests/lobby/shell/ShellFixture.h"

namespace quorva::lobby::testing {
namespace {

using common::MoneyHelper;
// The value at which the prize and experience functions are expected to stop when a result would
// grow too large.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

TEST(LevelFormulas, GiveTheLevelsPrizesAndExperience) {
    struct Row {
        std::int64_t level;
        std::int64_t prize;
        std::int64_t exp;
    };
    // The prize grows by 10,000,000 for every full hundred levels: 99 gives 20,000,000, 100 gives
    // 30,000,000 and 233 gives 40,000,000. Experience for levels 0 to 3 and 233 fits 400*L*L -
    // 896*L + 496, so level 3 gives 3600 - 2688 + 496 = 1408.
    const Row rows[] = {
        {0, 20000000, 496},
        {1, 20000000, 0},
        {2, 20000000, 304},
        {3, 20000000, 1408},
        {99, 20000000, ExpByLevel(99)},
        {100, 30000000, ExpByLevel(100)},
        {233, 20000000 + 2 * 10000000, 21507328},  // the square passes the 32-bit range
        {kMax, kMax, kMax},                        // saturates instead of overflowing
    };
    for (const auto& row : rows) {
        EXPECT_EQ(PrizeByLevel(row.level), row.prize) << row.level;
        EXPECT_EQ(ExpByLevel(row.level), row.exp) << row.level;
    }
    // A level begins exactly at its threshold: 303 is still level 1 and 304 is level 2. Negative
    // experience also gives level 1, the lowest result expected here.
    EXPECT_EQ(LevelByExp(0), 1);
    EXPECT_EQ(LevelByExp(303), 1);
    EXPECT_EQ(LevelByExp(304), 2);
    EXPECT_EQ(LevelByExp(-50), 1);
    // Every threshold must lead back to its own level, which would catch a rounding slip in the
    // inverse. Level 0 is left out, because its 496 lies above the 304 of level 2.
    for (std::int64_t level = 1; level <= 20000; ++level) {
        ASSERT_EQ(LevelByExp(ExpByLevel(level)), level);
    }
    EXPECT_EQ(ExpByLevel(40'000'000), kMax);
    EXPECT_EQ(ExpByLevel(-40'000'000), kMax);
}

// Compares TotalPrizes with a plain running sum over levels 1 to N. Up to level 100 that is 99 *
// 20,000,000 + 30,000,000 = 2,010,000,000. Level 0 and negative levels have won nothing.
TEST(LevelFormulas, TotalPrizesMatchTheSumAndSaturate) {
    std::int64_t sum = 0;
    EXPECT_EQ(TotalPrizes(0), 0);
    EXPECT_EQ(TotalPrizes(-7), 0);
    for (std::int64_t level = 1; level <= 1000; ++level) {
        sum += PrizeByLevel(level);
        ASSERT_EQ(TotalPrizes(level), sum) << level;
    }
    EXPECT_EQ(TotalPrizes(kMax), kMax);  // at once, with no loop over the levels
    EXPECT_EQ(TotalPrizes(std::numeric_limits<std::int32_t>::max()), kMax);
}

// Level and experience are set independently, so a test can build a player whose experience does
// not match the level.
protocol::UserItem playerAt(std::int32_t level, std::int64_t xp) {
    protocol::UserItem u;
    u.UserName = std::string("p");
    protocol::BankItem b;
    b.Level = level;
    b.XP = xp;
    u.BankItem = b;
    return u;
}

constexpr const char* kLevel = "MainContext/MainUILayer/LevelPrefab/Panel/";

TEST(LevelScreen, ShowsTheNextLevelAndItsPrize) {
    struct Row {
        std::int32_t level;
        std::int64_t xp;
        const char* next;
        std::int64_t need;
        std::int64_t nextPrize;
        std::int64_t current;
        float bar;
    };
    // The current value is the experience gained since the level began, never below zero: 152 at
    // level 1 is half of 304, while 5 short of level 99's threshold shows 0. The needed value is
    // the next level's whole threshold, not what remains. At level 0 that threshold is 0, so the
    // bar must not divide by it.
    const Row rows[] = {
        {1, 0, "2", 304, 20000000, 0, 0.0f},
        {1, 152, "2", 304, 20000000, 152, 0.5f},
        {98, ExpByLevel(98), "99", ExpByLevel(99), 20000000, 0, 0.0f},
        {99, ExpByLevel(99) - 5, "100", ExpByLevel(100), 30000000, 0, 0.0f},
        {0, 100, "1", 0, 20000000, 0, 0.0f},  // nothing to reach: an empty bar
    };
    for (const auto& row : rows) {
        Shell t;
        t.ready(playerAt(row.level, row.xp));
        ASSERT_TRUE(t.driver.click(Shell::bar("TopBar/BtnLevel")));
        t.frame(2);
        const auto text = [&](const char* name) {
            return t.driver.find(kLevel + std::string(name))->getComponent<ui::Text>()->text();
        };
        const std::string green = "<color=#00FF00FF>";
        EXPECT_EQ(text("TxtCurrentLevel"), std::to_string(row.level));
        // The total counts prizes up to the player's present level, while the prize shown further
        // down belongs to the next one.
        EXPECT_EQ(text("TxtTotalPrizesWon"), MoneyHelper::ConvertMoney_3(TotalPrizes(row.level)));
        EXPECT_EQ(text("TxtNextLevel"), "Next Level: " + green + row.next + "</color> (need " +
                                            green + MoneyHelper::ConvertMoney_3(row.need) +
                                            "</color> xp)");
        EXPECT_EQ(text("TxtNextPrize"), "Level " + green + row.next + "</color> Prizes:");
        EXPECT_EQ(text("TxtPrizeNextLevel"), MoneyHelper::ConvertMoney_3(row.nextPrize));
        EXPECT_EQ(text("TxtCurrentXP"), MoneyHelper::ConvertMoney_3(row.current));
        const auto* bar = t.driver.find(kLevel + std::string("Bar/Slider"))
                              ->getComponent<ui::ProgressIndicator>();
        EXPECT_FLOAT_EQ(bar->target(), row.bar) << row.level;

        ASSERT_TRUE(t.driver.click(kLevel + std::string("BtnClose")));
        t.frame(2);
        EXPECT_EQ(t.shown("LevelPrefab"), nullptr);
    }
}

TEST(AchievementScreen, OpensFromTheBadgeAndCloses) {
    Shell t;
    t.ready(playerAt(1, 0));
    ASSERT_TRUE(t.driver.click(Shell::bar("TopBar/BtnGem")));
    t.frame(2);
    ASSERT_NE(t.shown("AchievementPrefab"), nullptr);
    const std::string panel = "MainContext/MainUILayer/AchievementPrefab/Panel/";
    // The info button opens the band's panel, and a click on the panel itself hides it again.
    ASSERT_TRUE(t.driver.click(panel + "Band_gold/BtnInfo"));
    EXPECT_TRUE(t.driver.find(panel + "Band_gold/Info")->activeSelf());
    ASSERT_TRUE(t.driver.click(panel + "Band_gold/Info"));
    EXPECT_FALSE(t.driver.find(panel + "Band_gold/Info")->activeSelf());
    ASSERT_TRUE(t.driver.click(panel + "BtnClose"));
    t.frame(2);
    EXPECT_EQ(t.shown("AchievementPrefab"), nullptr);
}

// Gem and Coin are passed as text, so a test can send values that are no ordinary numbers. The
// first message carries mark-up on purpose, to show that the row escapes it.
protocol::LogItem line(const char* type, const char* gem, const char* coin, const char* at) {
    protocol::LogItem item;
    item.LogType = std::string(type);
    item.Gem = std::string(gem);
    item.Coin = std::string(coin);
    item.IPAddress = std::string("10.0.0.1");
    item.Message1 = std::string("<b>table</b>");
    item.Message2 = std::string("won");
    item.ReadableCreatedAt = std::string("2 hours ago");
    item.CreatedAt = json::DateTime::parse(at);
    return item;
}

// Rows are written in the device's zone: the tests fix it.
struct Utc {
    // Sets the zone for the whole process and does not restore it afterwards, so it must be
    // constructed before the rows are drawn.
    Utc() {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
};

TEST(CoinLog, AsksOncePerOpeningAndListsTheRowsInOrder) {
    Utc zone;
    Shell t;
    t.ready(playerAt(1, 0));
    int asked = 0;
    t.main->Dispatcher().addListener(69, [&] { ++asked; });
    const std::string screen = "MainContext/MainUILayer/LogPrefab/";
    t.main->Dispatcher().dispatch("prefab_add", std::string("LogPrefab"));
    t.frame(2);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(t.driver.find(screen + "Panel/Cover")->activeSelf());
    // A payload that is not a list must not count as the answer, so the cover stays up until real
    // rows arrive.
    t.main->Dispatcher().dispatch("LOG_LIST_UPDATE", std::string("not a list"));
    EXPECT_TRUE(t.driver.find(screen + "Panel/Cover")->activeSelf());

    // The third row has midnight at +02:00, which falls on the evening before in universal time:
    // 00:07 on the 24th becomes 22:07 on the 23rd. Its coin amount is too large for 64 bits and
    // must come through unchanged, as must the gem text "1e3".
    t.logs->ADD(std::vector<protocol::LogItem>{
        line("Win", "0", "250000", "2026-12-26T20:15:00Z"),
        line("Buy", "40", "-1234567", "2026-12-25T09:05:00"),  // no zone: universal time
        line("Bonus", "1e3", "99999999999999999999", "2026-12-24T00:07:00+02:00"),
    });
    EXPECT_FALSE(t.driver.find(screen + "Panel/Cover")->activeSelf());
    auto* content = t.driver.find(screen + "Panel/Scroll/Content");
    ASSERT_EQ(content->childCount(), 3u);
    struct Row {
        const char* date;
        const char* type;
        const char* gem;
        const char* coin;
        ui::Color colour;
    };
    // Hours run to 24, without a leading zero, and still carry AM or PM. Ordinary coin amounts are
    // grouped by thousands, also when negative. Backgrounds alternate, so the first and third rows
    // match.
    const Row rows[] = {
        {"2026-12-26 20:15PM\n(2 hours ago)", "Win", "0", "250,000", {0.839f, 0.902f, 0.969f, 1}},
        {"2026-12-25 9:05AM\n(2 hours ago)",
         "Buy",
         "40",
         "-1,234,567",
         {0.949f, 0.961f, 0.976f, 1}},
        {"2026-12-23 22:07PM\n(2 hours ago)",
         "Bonus",
         "1e3",
         "99999999999999999999",
         {0.839f, 0.902f, 0.969f, 1}},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* row = content->child(i)->getComponent<LogItemVO>();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(ui::unescapeRichText(row->TxtDate->text()), rows[i].date) << i;
        EXPECT_EQ(row->TxtType->text(), rows[i].type) << i;
        EXPECT_EQ(row->TxtGem->text(), rows[i].gem) << i;
        EXPECT_EQ(row->TxtCoin->text(), rows[i].coin) << i;
        EXPECT_EQ(row->TxtMessage_1->text(), "&lt;b&gt;table&lt;/b&gt;") << i;
        // Red alone tells the two backgrounds apart: 0.839 and 0.949 differ by far more than the
        // tolerance of 0.01.
        EXPECT_NEAR(row->ImgBG->color().r, rows[i].colour.r, 0.01) << i;
    }

    ASSERT_TRUE(t.driver.click(screen + "Panel/BtnClose"));
    t.frame(2);
    EXPECT_EQ(t.shown("LogPrefab"), nullptr);
    t.main->Dispatcher().dispatch("prefab_add", std::string("LogPrefab"));
    t.frame(2);
    EXPECT_EQ(asked, 2) << "every opening asks again";
    // An empty list is still an answer: the cover has to go although no row follows.
    t.logs->ADD(std::vector<protocol::LogItem>{});
    EXPECT_FALSE(t.driver.find(screen + "Panel/Cover")->activeSelf());
    EXPECT_EQ(t.driver.find(screen + "Panel/Scroll/Content")->childCount(), 0u);
}

}  // namespace
}  // namespace quorva::lobby::testing
