/*
 * Checks the dice table's models one at a time, without a room. A Recorder supplies the dispatcher
 * and listens for the event names it is given, collecting their names, data and log lines. Each
 * test sets that dispatcher on the model by hand before changing anything, then compares both the
 * stored value and what was announced. Two themes recur: whether a change is announced even when
 * it alters nothing, and what a model keeps when it is given null or a value out of range.
 */
#include <gtest/gtest.h>

#include <limits>

#include "games/dice/models/DiceActivityItemData.h"
#include "games/dice/models/DiceDealerModel.h"
#include "games/dice/models/DiceHistoryModel.h"
#include "games/dice/models/DiceItemModel.h"
#include "games/dice/models/DiceMessageModel.h"
#include "games/dice/models/DiceProgressiveModel.h"
#include "games/dice/models/DiceSettingModel.h"
#include "games/dice/models/DiceStateModel.h"
#include "games/dice/models/DiceTourUserListModel.h"
#include "tests/games/dice/Recorder.h"

namespace quorva::games::dice {
namespace {

using Names = std::vector<std::string>;

std::shared_ptr<DiceItem> box(std::uint8_t id, std::int64_t amount) {
    return std::make_shared<DiceItem>(DiceItem{std::string("box"), id, amount});
}

// Listeners can't take an announcement as proof of a change, because storing 3 twice is announced
// twice.
TEST(DiceStateModel, EverySetAnnouncesTheCodeAlsoWhenUnchanged) {
    Recorder heard{DiceStateModel::STATE_CHANGE};
    DiceStateModel model;
    model.dispatcher = heard.dispatcher;
    EXPECT_EQ(model.GameState(), 0);
    model.GameState(3);
    model.GameState(3);
    EXPECT_EQ(heard.names, (Names{"state_change", "state_change"}));
    EXPECT_EQ(heard.dataAt<std::int32_t>(1), 3);
}

// Boxes are added as 8, 3, 1 so that the order of adding can be told from the order of numbers.
// Adding announces none of the events watched here, so each test starts with an empty record.
struct Boxes : ::testing::Test {
    Recorder heard{"dice_item_1_update", "dice_item_3_update", "dice_item_8_update",
                   DiceItemModel::UPDATE_CHIP};
    DiceItemModel model;
    Boxes() {
        model.dispatcher = heard.dispatcher;
        model.Add(box(8, 100));
        model.Add(box(3, 2000));
        model.Add(box(1, 5));
    }
};

TEST_F(Boxes, UpdateAddsASignedAmountAndAnnouncesTheBoxThenTheChips) {
    // Taken before the update to show that the amount changes inside the held object, 2000 - 500 =
    // 1500, and that both events carry that same object. Anyone holding the pointer sees the new
    // amount.
    const auto three = model.DiceItem(3);
    model.Update(3, -500);
    EXPECT_EQ(three->Amount, 1500);
    EXPECT_EQ(heard.names, (Names{"dice_item_3_update", "update_chip"}));
    EXPECT_EQ(heard.dataAt<std::shared_ptr<DiceItem>>(0), three);
    EXPECT_EQ(heard.dataAt<std::shared_ptr<DiceItem>>(1), three);
    EXPECT_EQ(DiceItemModel::BoxEvent(3), DiceItemModel::DICE_ITEM_3_UPDATE);
}

// Numbers outside the held boxes are ignored without an event. A second box 3 does not replace the
// first, so pointers handed out earlier stay current.
TEST_F(Boxes, NumbersNotHeldChangeNothingAndASecondAddIsIgnored) {
    model.Update(9, 500);
    model.Update(0, 500);
    EXPECT_TRUE(heard.names.empty());
    EXPECT_EQ(model.DiceItem(9), nullptr);

    const auto first = model.DiceItem(3);
    model.Add(box(3, 77));
    EXPECT_EQ(model.DiceItem(3), first);
    EXPECT_EQ(first->Amount, 2000);
    EXPECT_EQ(model.ListDiceItem().size(), 3u);
}

TEST_F(Boxes, ResetAllAnnouncesEveryBoxInTheOrderAdded) {
    model.ResetAll();
    // Each box is announced with its own chip event straight after it, rather than one chip event
    // at the end.
    EXPECT_EQ(heard.names, (Names{"dice_item_8_update", "update_chip", "dice_item_3_update",
                                  "update_chip", "dice_item_1_update", "update_chip"}));
    for (const auto& held : model.ListDiceItem()) {
        EXPECT_EQ(held->Amount, 0);
    }
    const auto list = model.ListDiceItem();
    EXPECT_EQ(list.front()->ID, 8);
    EXPECT_EQ(list.back()->ID, 1);
}

TEST_F(Boxes, AmountsBeyondTheRangeSaturateAndLog) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    // 100 plus the maximum would overflow, so the amount stops at the maximum and a line is
    // logged. The maximum plus the minimum is exactly -1, which fits and logs nothing. Then -1
    // plus the minimum would overflow downwards and stops at the minimum with a second line.
    model.Update(8, kMax);
    EXPECT_EQ(model.DiceItem(8)->Amount, kMax);
    ASSERT_EQ(heard.logLines.size(), 1u);
    EXPECT_NE(heard.logLines[0].find("beyond the 64-bit range"), std::string::npos);
    model.Update(8, kMin);
    EXPECT_EQ(model.DiceItem(8)->Amount, -1);
    model.Update(8, kMin);
    EXPECT_EQ(model.DiceItem(8)->Amount, kMin);
    EXPECT_EQ(heard.logLines.size(), 2u);
    EXPECT_EQ(heard.names.size(), 6u);  // each update is still announced
}

TEST(DiceDealerModel, StartsWithNewRecordsAndAnnouncesWhatItStores) {
    Recorder heard{DiceDealerModel::SERVER_DEALER_UPDATE, DiceDealerModel::PLAYER_DEALER_UPDATE};
    DiceDealerModel model;
    model.dispatcher = heard.dispatcher;
    // Both dealers exist from the start, so readers need no null check before the first update.
    // Even the server's record begins with the player type, until a real one is stored.
    EXPECT_EQ(model.ServerDealerItem()->DealerTypeCode, protocol::DiceDealerTypeCode::Player);
    EXPECT_EQ(model.PlayerDealerItem()->Credit, 0);

    const auto player = std::make_shared<DealerItem>();
    const auto house = std::make_shared<DealerItem>();
    house->DealerTypeCode = protocol::DiceDealerTypeCode::Server;
    model.UpdatePlayerDealerItem(player);
    model.UpdateServerDealerItem(house);
    EXPECT_EQ(heard.names, (Names{"dice_player_dealer_update", "dice_server_dealer_update"}));
    EXPECT_EQ(heard.dataAt<std::shared_ptr<DealerItem>>(1), house);
    EXPECT_EQ(model.PlayerDealerItem(), player);

    heard.clear();
    // A null dealer is logged and dropped without an event, and the earlier record stays.
    model.UpdateServerDealerItem(nullptr);
    EXPECT_EQ(model.ServerDealerItem(), house);
    EXPECT_TRUE(heard.names.empty());
    EXPECT_EQ(heard.logLines.size(), 1u);
}

TEST(DiceHistoryModel, KeepsTheTwentyNewestGamesNewestFirst) {
    DiceHistoryModel model;
    // Games 1 to 25 go in and the five oldest fall out, leaving 25 at the front and 6 at the back.
    for (std::int32_t game = 1; game <= 25; ++game) {
        model.Add(std::make_shared<HistoryItem>(HistoryItem{game, 1, 2, 3}));
    }
    const auto& list = model.HistoryList();
    ASSERT_EQ(list.size(), 20u);
    EXPECT_EQ(list.front()->GameId, 25);
    EXPECT_EQ(list.back()->GameId, 6);
}

// Trimming happens only when the current game is a multiple of twenty. At 40 the rows below 30 go,
// and 30 itself, exactly ten back, stays. At 41 nothing is removed or announced. Game 0 counts as
// a multiple too, so both lists are announced although no row is old enough to go.
TEST(DiceMessageModel, EveryTwentiethGameDropsTheRowsMoreThanTenBack) {
    const struct {
        std::int32_t game;
        std::vector<std::int32_t> kept;
        Names heard;
    } rows[] = {
        {40, {30, 35, 40}, {"dice_message_add_my", "dice_message_add_all"}},
        {41, {0, 9, 29, 30, 35, 40}, {}},
        {0, {0, 9, 29, 30, 35, 40}, {"dice_message_add_my", "dice_message_add_all"}},
    };
    for (const auto& row : rows) {
        Recorder heard{DiceMessageModel::EVENT_UPDATE_ALL, DiceMessageModel::EVENT_UPDATE_MY,
                       DiceMessageModel::EVENT_REMOVE_ALL};
        auto setting = std::make_shared<DiceSettingModel>();
        DiceMessageModel model;
        model.dispatcher = heard.dispatcher;
        model.diceSettingModel = setting;
        for (std::int32_t game : {0, 9, 29, 30, 35, 40}) {
            model.AddAll(DiceActivityItemData(game, "all"));
            model.AddMy(DiceActivityItemData(game, "mine"));
        }
        // Filling the lists is not under test, so its events are dropped before trimming.
        heard.clear();
        // The model takes the current game from the setting model it shares with the test, not
        // from an argument, so the setting must be stored before the trim.
        setting->DiceSettingItem(std::make_shared<DiceSettingItem>(DiceSettingItem{0, row.game}));
        model.Remove_10();
        for (const auto* list : {&model.AllList(), &model.MyList()}) {
            std::vector<std::int32_t> games;
            for (const auto& kept : *list) {
                games.push_back(kept.Index);
            }
            EXPECT_EQ(games, row.kept) << row.game;
        }
        EXPECT_EQ(heard.names, row.heard) << row.game;

        heard.clear();
        model.RemoveAll();
        EXPECT_TRUE(model.AllList().empty() && model.MyList().empty());
        // Clearing both lists gives one event of its own, not an update for each list.
        EXPECT_EQ(heard.names, (Names{"dice_message_clear"}));
    }
}

// The name comes from the server and is escaped, while the colour tags around B and M are the
// row's own and must stay. Amounts are shortened, 1500 to 1.5k and 2,000,000 to 2M.
TEST(DiceActivityItemData, BetAndMoveRowsEscapeTheServersNames) {
    BetItem bet;
    bet.UserName = "<color=#FF0000>admin</color>";
    bet.BetOn = 8;
    bet.Amount = 1500;
    const DiceActivityItemData all(40, bet, true);
    EXPECT_EQ(all.Type, ActivityItemType::Bet);
    EXPECT_EQ(all.Message,
              "&lt;color=#FF0000&gt;admin&lt;/color&gt; <color=#00FF00>B</color> 1.5k");
    EXPECT_EQ(all.BoxBets, (std::vector<std::uint8_t>{8}));
    EXPECT_EQ(all.Index, 40);
    // The last argument decides whether the name is shown. With false the row starts at the
    // letter, while a missing name with true still leaves the separating space in front.
    EXPECT_EQ(DiceActivityItemData(40, bet, false).Message, "<color=#00FF00>B</color> 1.5k");
    bet.UserName.reset();
    EXPECT_EQ(DiceActivityItemData(40, bet, true).Message, " <color=#00FF00>B</color> 1.5k");

    MoveItem move;
    move.UserName = "an & bo";
    move.MoveFrom = 7;
    move.MoveTo = 8;
    move.Amount = 2'000'000;
    const DiceActivityItemData moved(41, move, true);
    EXPECT_EQ(moved.Type, ActivityItemType::Move);
    EXPECT_EQ(moved.Message, "an &amp; bo <color=#FF0000>M</color> 2M");
    // A move lists both of its boxes, source first, where a bet lists just one.
    EXPECT_EQ(moved.BoxBets, (std::vector<std::uint8_t>{7, 8}));

    // A notice keeps its text exactly as given, tags included, so server text has to be escaped by
    // the caller before it gets here.
    const DiceActivityItemData notice(42, std::string("<b>Dealer</b> seat taken"));
    EXPECT_EQ(notice.Type, ActivityItemType::Notice);
    EXPECT_EQ(notice.Message, "<b>Dealer</b> seat taken");
    EXPECT_TRUE(notice.BoxBets.empty());
    EXPECT_EQ(notice.Index, 42);
}

TEST(DiceProgressiveModel, HoldsTheGivenPotAndKeepsItWhenGivenNone) {
    Recorder heard{DiceProgressiveModel::PROGRESSIVE_ITEM_UPDATE};
    DiceProgressiveModel model;
    model.dispatcher = heard.dispatcher;
    // A pot exists before the server sends one, with a hit count of 5 and no user list at all,
    // which is different from an empty list.
    EXPECT_EQ(model.DiceProgressiveItem()->HitCountToWin, 5);
    EXPECT_FALSE(model.DiceProgressiveItem()->Users);

    auto pot = std::make_shared<DiceProgressiveItem>();
    pot->Prize = 123'456;
    model.UpdateProgressiveItem(pot);
    EXPECT_EQ(model.DiceProgressiveItem(), pot);
    EXPECT_EQ(heard.names, (Names{"progressive_item_update"}));
    EXPECT_EQ(heard.dataAt<std::shared_ptr<DiceProgressiveItem>>(0), pot);
    // Storing a pot also logs its prize as plain digits, without the separators or short forms
    // used on screen.
    ASSERT_FALSE(heard.logLines.empty());
    EXPECT_NE(heard.logLines.back().find("123456"), std::string::npos);

    heard.clear();
    // None given means no change: the pot stays, no event is sent and one line is logged.
    model.UpdateProgressiveItem(nullptr);
    EXPECT_EQ(model.DiceProgressiveItem(), pot);
    EXPECT_TRUE(heard.names.empty());
    EXPECT_EQ(heard.logLines.size(), 1u);
}

TEST(DiceTourUserListModel, ReplacesTheListAndAnnouncesAlsoAnEmptyOne) {
    Recorder heard{DiceTourUserListModel::UPDATE};
    DiceTourUserListModel model;
    model.dispatcher = heard.dispatcher;
    std::vector<DiceUserItem> users(2);
    users[0].UserKey = "a";
    users[1].UserKey = "b";
    // Despite its name, Add replaces the whole list. The empty list given next clears the two
    // users and is announced like any other, so a view can clear its rows.
    model.Add(shareAll(users));
    ASSERT_EQ(model.UserList().size(), 2u);
    EXPECT_EQ(model.UserList()[1]->UserKey, "b");
    model.Add({});
    EXPECT_TRUE(model.UserList().empty());
    EXPECT_EQ(heard.names, (Names{"dice_tour_user_list_update", "dice_tour_user_list_update"}));
}

}  // namespace
}  // namespace quorva::games::dice
