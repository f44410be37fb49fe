/*
 * Exercises the seat manager and the table, extension and progressive models on their own, with no
 * room or server behind them. Each test builds fresh models, sets them through the same setters
 * the program uses, calls one operation and reads the getters back. Players enter the manager as
 * shared pointers, so a test keeps its own handle and sees in it what the manager changed, even
 * after the seat is given up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/texas/models/ManagerPlayerModel.h"
#include "games/texas/models/TexasExtensionModel.h"
#include "games/texas/models/TexasHoldemTableModel.h"
#include "games/texas/models/TexasProgressiveModel.h"
#include "platform/log/Log.h"
#include "protocol/texas/TexasCodes.h"

namespace quorva::games::texas {
namespace {

using protocol::texas::KeyStatusPlayer;
using protocol::texas::kStatusCall;

// Server and client position start out equal. A test that must tell the two look-ups apart has to
// move one of them afterwards.
std::shared_ptr<TexasHoldemPlayerModel> seat(const std::string& key, std::int32_t server) {
    auto player = std::make_shared<TexasHoldemPlayerModel>();
    player->UserKey(key);
    player->Username("name of " + key);
    player->PosOnServer(server);
    player->PosOnClient(server);
    return player;
}

// Every line logged while it lives.
struct LogLines {
    LogLines() {
        // The sink holds a pointer to this object, so the destructor has to replace it. Otherwise
        // the next logged line would be written into a destroyed vector.
        log::setSink([this](log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogLines() { log::setSink({}); }
    std::vector<std::string> lines;
};

// The client position is the server seat minus the offset, wrapped into the nine seats: with
// offset 4, seat 4 lands at 0, and seat 3 gives -1, which wraps to 8. The way back adds the
// offset: client 5 with offset 4 gives 9, which wraps to seat 0.
TEST(TexasSeatRotation, OwnSeatAtTheBottomAndBack) {
    struct Row {
        std::int32_t dif;
        std::int32_t server;
        std::int32_t client;
    };
    const Row rows[] = {
        {4, 4, 0}, {4, 3, 8}, {4, 0, 5}, {4, 8, 4}, {4, 5, 1},
        {0, 0, 0}, {0, 3, 3}, {0, 8, 8}, {8, 0, 1}, {1, 0, 8},
    };
    ManagerPlayerModel model;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "offset " << row.dif << ", server " << row.server);
        model.DifPosServer(row.dif);
        EXPECT_EQ(model.GetPosOnClient(row.server), row.client);
        EXPECT_EQ(model.GetPosOnServer(row.client), row.server);
    }
    // Each undoes the other over the whole table, for every offset.
    for (std::int32_t dif = 0; dif < ManagerPlayerModel::kSeatCount; ++dif) {
        model.DifPosServer(dif);
        for (std::int32_t s = 0; s < ManagerPlayerModel::kSeatCount; ++s) {
            EXPECT_EQ(model.GetPosOnServer(model.GetPosOnClient(s)), s);
            EXPECT_EQ(model.GetPosOnClient(model.GetPosOnServer(s)), s);
        }
    }
}

TEST(TexasSeatManager, SitStandAndLookUps) {
    ManagerPlayerModel model;
    const auto first = seat("a", 2);
    model.PlayerSitdown(first);
    // Sitting down under a key that is already seated is ignored: the first model stays, and so
    // does its seat 2.
    const auto again = seat("a", 6);
    model.PlayerSitdown(again);
    ASSERT_EQ(model.DicPlayers().size(), 1u);
    EXPECT_EQ(model.GetPlayer("a"), first);

    // Two models claiming seat 5: the one added first is found.
    const auto b = seat("b", 5);
    const auto c = seat("c", 5);
    // Only the client position moves, so the search by server seat 5 still meets both models while
    // position 7 belongs to c alone.
    c->PosOnClient(7);
    model.PlayerSitdown(b);
    model.PlayerSitdown(c);
    EXPECT_EQ(model.GetPlayer(5), b);
    EXPECT_EQ(model.GetPlayerByPos(7), c);
    EXPECT_EQ(model.GetPlayer(8), nullptr);
    EXPECT_EQ(model.GetPlayerByPos(0), nullptr);
    EXPECT_EQ(model.GetPlayer(std::string()), nullptr);
    EXPECT_EQ(model.GetPlayer("zed"), nullptr);

    model.PlayerUnSitdown("zed");
    EXPECT_EQ(model.DicPlayers().size(), 3u);
    // These three values differ from the cleared state, so the checks after the removal can tell a
    // reset field from one that was left alone.
    b->Credit(900);
    b->Cards({31, 42});
    b->IsOnGame(true);
    model.PlayerUnSitdown("b");
    EXPECT_EQ(model.GetPlayer("b"), nullptr);
    // With b gone the search for seat 5 reaches c, which b had hidden until now.
    EXPECT_EQ(model.GetPlayer(5), c);
    // The removed model is cleared: the player goes, the chips stay.
    EXPECT_EQ(b->UserKey(), "");
    EXPECT_EQ(b->Cards(), (Cards{0, 0}));
    EXPECT_FALSE(b->IsOnGame());
    EXPECT_EQ(b->Credit(), 900);
}

// Stored and incoming values differ in every field compared below, so each check proves either a
// copy or its absence. The incoming model leaves cards, gifts and the two game flags unset, and a
// copy of the whole object would wipe them.
TEST(TexasSeatManager, UpdateInfoPlayerCopiesExactlyTheListedFields) {
    ManagerPlayerModel model;
    const auto stored = seat("a", 2);
    stored->AvatarKey("old.png");
    stored->GenderKey("female");
    stored->PosOnClient(4);
    stored->Credit(100);
    stored->CurrentBet(10);
    stored->StatusPlayer(static_cast<std::int32_t>(KeyStatusPlayer::Check));
    stored->TotalMoneyOnTable(20);
    stored->RemainTime(3);
    stored->ThinkingTime(20);
    stored->Cards({10, 11});
    stored->StayGifts({protocol::texas::TexasGiftItem{.GiftID = "rose"}});
    stored->IsOnGame(true);
    stored->IsShowCard(true);
    stored->IsBet(false);
    model.PlayerSitdown(stored);

    TexasHoldemPlayerModel info;
    info.AvatarKey("new.png");
    info.UserKey("a2");
    info.Username("renamed");
    info.GenderKey("male");
    info.PosOnServer(7);
    info.PosOnClient(1);
    info.Credit(555);
    info.CurrentBet(55);
    info.StatusPlayer(kStatusCall);
    info.TotalMoneyOnTable(75);
    info.RemainTime(15);
    info.ThinkingTime(30);
    info.CurrentBetMin(std::vector<std::int64_t>{5, 6});
    info.IsBet(true);
    // The first argument picks the entry, while the UserKey inside the info overwrites the model's
    // own key. Afterwards the model calls itself "a2" but its entry is still "a", so callers must
    // go on using the seating key.
    model.UpdateInfoPlayer("a", info);

    EXPECT_EQ(stored->AvatarKey(), "new.png");
    EXPECT_EQ(stored->UserKey(), "a2");
    EXPECT_EQ(stored->Username(), "renamed");
    EXPECT_EQ(stored->Credit(), 555);
    EXPECT_EQ(stored->CurrentBet(), 55);
    EXPECT_EQ(stored->StatusPlayer(), kStatusCall);
    EXPECT_EQ(stored->TotalMoneyOnTable(), 75);
    EXPECT_EQ(stored->RemainTime(), 15);
    EXPECT_EQ(stored->CurrentBetMin(), (std::vector<std::int64_t>{5, 6}));
    EXPECT_TRUE(stored->IsBet());
    // Not copied.
    EXPECT_EQ(stored->GenderKey(), "female");
    EXPECT_EQ(stored->PosOnServer(), 2);
    EXPECT_EQ(stored->PosOnClient(), 4);
    EXPECT_EQ(stored->ThinkingTime(), 20);
    EXPECT_EQ(stored->Cards(), (Cards{10, 11}));
    ASSERT_EQ(stored->StayGifts().size(), 1u);
    EXPECT_TRUE(stored->IsOnGame());
    EXPECT_TRUE(stored->IsShowCard());
    // Still found under the key it was seated with.
    EXPECT_EQ(model.GetPlayer("a"), stored);

    // An unknown key creates no seat and changes none: one line is logged and the call ends.
    LogLines log;
    model.UpdateInfoPlayer("nobody", TexasHoldemPlayerModel{});
    EXPECT_EQ(log.lines, (std::vector<std::string>{"player == null"}));
    EXPECT_EQ(stored->Credit(), 555);
}

// For players in the hand, all-in always ends as true, fold keeps what it had, and the other
// statuses listed go back to false so that they can act again. Players not dealt in are left
// untouched whatever their status, which is why the last row stays false despite all-in.
TEST(TexasSeatManager, ResetIsBetOpensANewRound) {
    struct Row {
        const char* name;
        bool onGame;
        std::int32_t status;
        bool isBetBefore;
        bool isBetAfter;
    };
    constexpr auto st = [](KeyStatusPlayer s) { return static_cast<std::int32_t>(s); };
    const Row rows[] = {
        {"folded, had acted", true, st(KeyStatusPlayer::Fold), true, true},
        {"folded, had not acted", true, st(KeyStatusPlayer::Fold), false, false},
        {"all-in", true, st(KeyStatusPlayer::AllIn), false, true},
        {"called", true, kStatusCall, true, false},
        {"raised", true, st(KeyStatusPlayer::Raise), true, false},
        {"big blind", true, st(KeyStatusPlayer::BigBlind), true, false},
        {"not dealt in", false, st(KeyStatusPlayer::Check), true, true},
        {"not dealt in, all-in status", false, st(KeyStatusPlayer::AllIn), false, false},
    };
    ManagerPlayerModel model;
    std::vector<std::shared_ptr<TexasHoldemPlayerModel>> players;
    for (const Row& row : rows) {
        // The row name doubles as the user key, so names must differ: a repeated one would not be
        // seated and its row would check a model the manager never saw.
        auto player = seat(row.name, static_cast<std::int32_t>(players.size()));
        player->IsOnGame(row.onGame);
        player->StatusPlayer(row.status);
        player->IsBet(row.isBetBefore);
        model.PlayerSitdown(player);
        players.push_back(player);
    }
    model.ResetIsBet();
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(players[i]->IsBet(), rows[i].isBetAfter) << rows[i].name;
    }
}

// The slider minimum is the smaller of the minimum bet and the chips: 500 with 300 chips gives
// 300, while 299 stays 299. Without the cap, a short stack would get a slider that starts above
// what it can pay.
TEST(TexasTableModel, RaiseSliderMinimumNeverAboveTheOwnChips) {
    struct Row {
        std::int64_t minBet;
        std::int64_t chips;
        std::int64_t sliderMin;
    };
    for (const Row row : {Row{500, 300, 300}, Row{300, 300, 300}, Row{0, 300, 0}, Row{0, 0, 0},
                          Row{299, 300, 299}}) {
        SCOPED_TRACE(testing::Message() << row.minBet << " with " << row.chips);
        TexasHoldemTableModel table;
        table.UpdateRaiseSliderMin(row.minBet, row.chips);
        EXPECT_EQ(table.RaiseSliderMin(), row.sliderMin);
    }
}

TEST(TexasExtensionModel, ShieldAndPeeksLastOneHand) {
    TexasExtensionModel extras;
    // -1 stands for no shielded card, both on a new model and after a reset.
    EXPECT_EQ(extras.OwnShieldCard(), -1);
    extras.UserKey("b");
    extras.QuickGiftList({protocol::texas::TexasGiftItem{.GiftID = "beer"}});
    extras.IsActiveShield(true);
    extras.OwnShieldCard(52);
    extras.ListAlreadyPeekCard({"c", "d"});
    extras.Reset();
    EXPECT_EQ(extras.OwnShieldCard(), -1);
    EXPECT_FALSE(extras.IsActiveShield());
    EXPECT_TRUE(extras.ListAlreadyPeekCard().empty());
    // The user key and the gift list are not tied to a hand, so the reset must leave them in
    // place.
    EXPECT_EQ(extras.UserKey(), "b");
    EXPECT_EQ(extras.QuickGiftList().size(), 1u);
}

TEST(TexasProgressiveModel, AnnouncesTheStoredItem) {
    TexasProgressiveModel model;
    // The optional list is present but empty from the start, so readers may go through it before
    // the first update arrives.
    EXPECT_TRUE(model.Item().ListWinners && model.Item().ListWinners->empty());
    // The model raises its event through this dispatcher, so it has to be set before the update.
    model.Dispatcher = std::make_shared<ioc::EventDispatcher>();
    std::vector<std::int64_t> prizes;
    model.Dispatcher->addListener("progressive_item_update", [&](const ioc::Event& event) {
        // The event carries the item itself as typed data; asking for another type would give
        // null, hence the check before it is read.
        const auto* item = event.dataAs<protocol::texas::TexasProgressiveItem>();
        ASSERT_NE(item, nullptr);
        prizes.push_back(item->Prize);
    });
    protocol::texas::TexasProgressiveItem item;
    item.Prize = 90'000'000;
    model.UpdateProgressiveItem(item);
    EXPECT_EQ(prizes, (std::vector<std::int64_t>{90'000'000}));
    EXPECT_EQ(model.Item().Prize, 90'000'000);
}

}  // namespace
}  // namespace quorva::games::texas
