/*
 * Pushes numbered server events into a test room and checks what they leave behind. A test opens
 * the room with a snapshot, pushes a code with its JSON, then reads the models, the notices
 * collected in order and, for bad input, the log. Events that arrive before the snapshot or cannot
 * be read must change nothing, which is checked by comparing the whole table as text before and
 * after. The rest covers turns, money transfers, sitting down, turned-up cards and gifts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/gifts/ConvertUseGiftAction.h"
#include "games/tienlen/models/IBetInfoModel.h"
#include "games/tienlen/models/ICardModel.h"
#include "games/tienlen/models/ITienLenMessageModel.h"
#include "games/tienlen/models/ITienLenProgressiveModel.h"
#include "tests/games/tienlen/room/TienLenRoomFixture.h"

namespace quorva::games::tienlen {
namespace {

using namespace testing;
using common::testing::Logged;

// Each id is followed by a space, the last one too, so expected texts read like "40 30 " and an
// empty list gives an empty text.
std::string ids(const CardList& cards) {
    std::string out;
    for (const TienLenCard& c : cards) {
        out += std::to_string(c.id) + " ";
    }
    return out;
}

// Everything the handlers may write, as one text.
std::string tableText(TienLenRoom& t) {
    auto game = t.model<ITienLenGameModel>();
    std::string out = std::to_string(game->GameState()) + "|" + game->PrevPlayerKey() + "|";
    for (int i = 0; i < 4; ++i) {
        const auto seat = game->GetPlayer(i);
        // A missing record is written as "none", so a record that appears or vanishes changes the
        // text as surely as an edited one.
        out += (seat->PlayerItem() ? json::write(*seat->PlayerItem()) : "none") + "/" +
               (seat->BuyInInfo() ? json::write(*seat->BuyInInfo()) : "none") + "/" +
               seat->HoldCreditInfo() + "/" + ids(seat->FlipCards()) + "|";
    }
    auto bet = t.model<IBetInfoModel>();
    out += ids(bet->CurrentCards()) + std::to_string(bet->MovedCards().size()) + "|";
    auto cards = t.model<ICardModel>();
    out += ids(cards->PrivateCards()) + std::to_string(cards->ForceCardId()) + "|";
    for (const auto& line : t.model<ITienLenMessageModel>()->MsgList()) {
        out += line + ";";
    }
    return out + std::to_string(t.model<ITienLenProgressiveModel>()->Item().Prize);
}

// Both arguments are raw JSON, not quoted text. A null prev means nobody has just moved, which
// starts a new round.
std::string step(const std::string& prev, const std::string& current = "null") {
    return R"({"PrevPlayer": )" + prev + R"(, "CurrentPlayer": )" + current + "}";
}
// The cards are raw JSON too: "null" makes the turn a pass, "[31, 30]" a play.
std::string played(const std::string& key, const std::string& cards) {
    return R"({"UserKey": ")" + key + R"(", "UserName": "n", "PlayingCards": )" + cards + "}";
}

TEST(TienLenEvents, EachEventChangesItsModelThenTellsTheTable) {
    // A row holds the event, the full list of notices it must cause, and an optional look at the
    // models afterwards.
    struct Row {
        std::int32_t code;
        std::string payload;
        std::vector<std::string> told;
        std::function<void(TienLenRoom&)> check;
    };
    // Unknown card ids are dropped and the rest keep the order sent: 40, 30, 998 leaves "40 30 ".
    // An update for a player who is not seated still sends its notice, with 0 as the seat.
    const std::vector<Row> rows = {
        {121,
         R"({"buyinInfo": {"UserKey": "p1", "index": 1, "Credit": 4000}})",
         {"tienlen_buyin", "tienlen_update_player=1"},
         [](TienLenRoom& t) {
             // The credit is kept in two places, the player's record and the seat's buy-in info,
             // and both must follow.
             EXPECT_EQ(t.seat(1)->BuyInCredit, 4000);
             EXPECT_EQ(t.model<ITienLenGameModel>()->GetPlayer(1)->BuyInInfo()->Credit, 4000);
         }},
        // Another user's key: nothing written, the table is told all the same.
        {121,
         R"({"buyinInfo": {"UserKey": "zz", "index": 1, "Credit": 4000}})",
         {"tienlen_buyin", "tienlen_update_player=1"},
         [](TienLenRoom& t) { EXPECT_EQ(t.seat(1)->BuyInCredit, 20000); }},
        {123,
         R"({"TableState": 3})",
         {"tienlen_game_state_changed=3"},
         [](TienLenRoom& t) { EXPECT_EQ(t.model<ITienLenGameModel>()->GameState(), 3); }},
        {125,
         R"({"UserKey": "p1", "UserName": "player1", "BuyInCredit": 77})",
         {"tienlen_update_player=1"},
         [](TienLenRoom& t) { EXPECT_EQ(t.seat(1)->BuyInCredit, 77); }},
        {125, R"({"UserKey": "nobody"})", {"tienlen_update_player=0"}, nullptr},
        {126,
         R"({"Cards": [40, 30, 998]})",
         {"tienlen_private_cards_info"},
         [](TienLenRoom& t) { EXPECT_EQ(ids(t.model<ICardModel>()->PrivateCards()), "40 30 "); }},
        {128,
         "{}",
         {"tienlen_start_game", "UPDATE_MESSAGE"},
         [](TienLenRoom& t) {
             EXPECT_EQ(t.model<ITienLenMessageModel>()->MsgList(),
                       std::vector<std::string>{"Game Start"});
         }},
        {131,
         R"({"userKey": "p1", "WinStatus": 24, "UserCredit": 9})",
         {"tienlen_wininfo"},
         [](TienLenRoom& t) {
             // The numeric WinStatus 24 is stored as the status Win1.
             EXPECT_EQ(t.seat(1)->Status, protocol::tienlen::PlayerStatusCode::Win1);
         }},
        {132,
         R"({"cardId": 41})",
         {"tienlen_force_card"},
         [](TienLenRoom& t) { EXPECT_EQ(t.model<ICardModel>()->ForceCardId(), 41); }},
        {133,
         R"({"infos": ["a", "b", null, "d", "beyond"]})",
         {"tienlen_hold_credit_info"},
         [](TienLenRoom& t) {
             // Texts go to seats by position, so the null at 2 does not shift "d" away from seat
             // 3. The fifth text has no seat.
             auto game = t.model<ITienLenGameModel>();
             EXPECT_EQ(game->GetPlayer(1)->HoldCreditInfo(), "b");
             EXPECT_EQ(game->GetPlayer(3)->HoldCreditInfo(), "d");
         }},
        {134, "", {"tienlen_deal_card"}, nullptr},
        {137,
         R"({"Prize": 9000, "LastWinName": "Lan"})",
         {"progressive_item_update"},
         [](TienLenRoom& t) {
             EXPECT_EQ(t.model<ITienLenProgressiveModel>()->Item().Prize, 9000);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.code) + " " + row.payload);
        TienLenRoom t;
        t.open();
        // An empty payload is pushed as an event with no entries at all, not as an entry with
        // empty text.
        if (row.payload.empty()) {
            t.push(row.code, Texts{});
        } else {
            t.push(row.code, row.payload);
        }
        // The whole list is compared, so an extra, missing or reordered notice fails as well.
        EXPECT_EQ(t.order, row.told);
        if (row.check) {
            row.check(t);
        }
    }
}

TEST(TienLenEvents, EventsBeforeTheFirstSnapshotAreDropped) {
    // The room is never opened here, so no snapshot has come in.
    TienLenRoom t;
    const auto before = tableText(t);
    for (const std::int32_t code :
         {121, 122, 123, 124, 125, 126, 127, 128, 130, 131, 132, 133, 134, 136, 137}) {
        // One payload carries fields for several of the events, so a handler that failed to wait
        // would find something to write.
        t.push(code, R"({"TableState": 2, "Cards": [30], "cardId": 31, "Prize": 5})");
    }
    // Sitting down needs its own nested object. Even the own player's seat must wait for the
    // snapshot.
    t.push(127, R"({"sitDownInfo": {"UserKey": "me", "index": 0, "isSitDown": true}})");
    EXPECT_EQ(tableText(t), before);
    EXPECT_TRUE(t.order.empty());
}

TEST(TienLenEvents, MalformedEventsLeaveTheTableAsItWas) {
    struct Row {
        const char* what;
        std::int32_t code;
        Texts table;
    };
    // Builds the raw entries by hand, so a row can choose the key. An event's payload key is its
    // code less 20: 130 is read from 110, which is why 111 counts as missing.
    auto at = [](std::uint8_t key, std::string text) { return Texts{{key, std::move(text)}}; };
    // Seats run from 0 to 3. A transfer may also name 4, the house side, as the money test shows,
    // but not 7.
    const Row rows[] = {
        {"no payload", 130, {}},
        {"payload under another key", 130, at(111, step("null", played("p1", "null")))},
        {"not JSON", 124, at(104, "{MoneyStreamingItems")},
        {"wrong shape", 121, at(101, "[1]")},
        {"seat beyond the table", 121, at(101, R"({"buyinInfo": {"UserKey": "p1", "index": 4}})")},
        {"negative seat", 127, at(107, R"({"sitDownInfo": {"UserKey": "x", "index": -1,
                                            "isSitDown": true}})")},
        {"transfer to seat 7", 124, at(104, R"({"MoneyStreamingItems": [{"From": 1, "To": 7,
                                               "Credit": 5, "Status": 5}]})")},
        {"text for a number", 132, at(112, R"({"cardId": "thirty"})")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TienLenRoom t;
        t.open();
        const auto before = tableText(t);
        // Starts after the room is open, so it holds only what the bad event logs: exactly one
        // error.
        Logged log;
        t.push(row.code, row.table);
        EXPECT_EQ(tableText(t), before);
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const auto& l) { return l.first == log::Level::Error; }),
                  1);
    }
    // A reply under an event's code, as if somebody had asked: ignored.
    TienLenRoom t;
    t.open();
    const auto before = tableText(t);
    // The code, key and play are all valid; the one difference is that they arrive as a reply and
    // not as an event.
    t.answer(130, Texts{{110, step(played("p1", "[150]"))}});
    EXPECT_EQ(tableText(t), before);
    EXPECT_TRUE(t.order.empty());
}

TEST(TienLenEvents, ATurnLaysTheGroupAndKeepsTheRoundsHistory) {
    TienLenRoom t;
    // Opened in state 2, with the own hand then set directly, so the first play has cards to take
    // away.
    t.open(2);
    auto bet = t.model<IBetInfoModel>();
    auto cards = t.model<ICardModel>();
    cards->PrivateCards(CardsFromIds(std::vector<std::int32_t>{30, 31, 42}, "test"));
    // The own play of 31 and 30: sorted on the table, gone from the hand.
    t.push(130, step(played("me", "[31, 30]"), played("p1", "null")));
    // The play was sent as 31, 30, so the ids show that the group is sorted before it is laid.
    EXPECT_EQ(ids(bet->CurrentCards()), "30 31 ");
    EXPECT_EQ(bet->MovedCards().size(), 1u);
    EXPECT_EQ(ids(cards->PrivateCards()), "42 ");
    EXPECT_EQ(t.model<ITienLenGameModel>()->PrevPlayerKey(), "me");
    // The step's CurrentPlayer becomes the player whose turn it is, while PrevPlayer is remembered
    // as the last one to move.
    EXPECT_EQ(t.model<ITienLenGameModel>()->Status()->CurrentPlaying, "p1");
    // The flag stays off because a pair of 3s is not a hot play.
    EXPECT_FALSE(t.seat(0)->isOnLineByHotCard);
    EXPECT_EQ(t.order, std::vector<std::string>{"tienlen_step_info"});
    // A pass changes neither list and readmits nobody.
    t.push(130, step(played("p1", "null"), played("me", "null")));
    // A pass names its player with null cards, so the group to beat stays on the table.
    EXPECT_EQ(ids(bet->CurrentCards()), "30 31 ");
    EXPECT_EQ(bet->MovedCards().size(), 1u);
    EXPECT_FALSE(t.seat(1)->isOnLineByHotCard);
    // A single two readmits every seated record; an ace would not.
    t.push(130, step(played("p1", "[140]")));
    EXPECT_FALSE(t.seat(0)->isOnLineByHotCard);
    t.push(130, step(played("p1", "[153]")));
    EXPECT_TRUE(t.seat(0)->isOnLineByHotCard);
    EXPECT_TRUE(t.seat(1)->isOnLineByHotCard);
    // The history takes the group that a play covers, not the play itself. After 30 31, then 140,
    // then 153 there are three entries; the last is 140, while 153 is still the current group.
    EXPECT_EQ(bet->MovedCards().size(), 3u);
    EXPECT_EQ(ids(bet->MovedCards()[2]), "140 ");
    // A new round: the history goes, the last group stays.
    t.push(130, step("null", played("me", "null")));
    // A step without a previous player empties the history but does not touch the current group.
    EXPECT_TRUE(bet->MovedCards().empty());
    EXPECT_EQ(ids(bet->CurrentCards()), "153 ");
}

TEST(TienLenEvents, AGroupTheRulesRefuseIsLaidAsNotHot) {
    TienLenRoom t;
    t.open(2);
    Logged log;
    // The unknown 999 is dropped with a warning; 150 and 41 remain and form no valid group. They
    // are still laid, sorted, but the 15 among them readmits nobody.
    t.push(130, step(played("p1", "[150, 41, 999]")));
    EXPECT_EQ(ids(t.model<IBetInfoModel>()->CurrentCards()), "41 150 ");
    EXPECT_FALSE(t.seat(0)->isOnLineByHotCard);
    EXPECT_TRUE(log.has(log::Level::Warning, "taken as not hot"));
    EXPECT_TRUE(log.has(log::Level::Warning, "999"));
}

TEST(TienLenEvents, MoneyTransfersWriteTheirLinesByReason) {
    // The payer's line ends in red with a minus, the receiver's in green with a plus, both after
    // the player's name.
    const std::string green = "<color=#00FF00> +500</color>", red = "<color=red> -500</color>";
    struct Row {
        const char* what;
        std::string items;
        std::vector<std::string> lines;
    };
    // The status picks the sentence and the order of the amount lines: payer first, but receiver
    // first for 10. The own player appears as Me and the house side as Unsit player. A transfer
    // that names an empty seat writes no line at all.
    const Row rows[] = {
        {"pig from seat 1 to seat 0",
         R"({"From": 1, "To": 0, "Credit": 500, "FromCurrentCredit": 100,
             "ToCurrentCredit": 900, "Status": 5})",
         {"player1 has unused Pig", "player1" + red, "Me" + green}},
        {"frozen by the house side",
         R"({"From": 4, "To": 1, "Credit": 500, "ToCurrentCredit": 900, "Status": 2})",
         {"Unsit player frozen by player1", "Unsit player" + red, "player1" + green}},
        {"no amount line for the house",
         R"({"From": 1, "To": 4, "Credit": 500, "FromCurrentCredit": 100, "Status": 29})",
         {"player1 has unused hot cards", "player1" + red}},
        {"four of a kind, the receiver named first",
         R"({"From": 1, "To": 0, "Credit": 500, "Status": 10})",
         {"Me fire Four of a kind on player1", "Me" + green, "player1" + red}},
        {"a reason without a line, the server's own text escaped",
         R"({"From": 1, "To": 0, "Credit": 500, "Status": 8, "Message": "<b>bonus</b>"})",
         {"&lt;b&gt;bonus&lt;/b&gt;"}},
        {"a seat without a record", R"({"From": 2, "To": 0, "Credit": 500, "Status": 5})", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TienLenRoom t;
        t.open();
        t.push(124, R"({"MoneyStreamingItems": [)" + row.items + "]}");
        EXPECT_EQ(t.model<ITienLenMessageModel>()->MsgList(), row.lines);
        // The seats are told to redraw just before the streaming notice, which comes last. Earlier
        // notices are left open here.
        EXPECT_EQ(t.order.back(), "tienlen_money_streaming");
        EXPECT_EQ(t.order[t.order.size() - 2], "tienlen_update_players");
    }
    TienLenRoom t;
    t.open();
    // The name is changed after opening, so the line must be built from the current record, with
    // its markup escaped.
    t.seat(1)->UserName = "<b>Bo</b>";
    t.push(124, R"({"MoneyStreamingItems": [{"From": 1, "To": 0, "Credit": 500,
                   "FromCurrentCredit": 100, "ToCurrentCredit": 900, "Status": 5}]})");
    EXPECT_EQ(t.model<ITienLenMessageModel>()->MsgList().front(),
              "&lt;b&gt;Bo&lt;/b&gt; has unused Pig");
    // The credits are the balances sent with the transfer, not the old ones moved by 500.
    EXPECT_EQ(t.seat(1)->HoldCredit, 100);
    EXPECT_EQ(t.seat(0)->HoldCredit, 900);

    // A null entry is left out once: the transfers around it move the money
    // and reach the tables.
    TienLenRoom n;
    n.open();
    Logged log;
    std::size_t flown = 0;
    // Looks at the event's own data, which is what the tables receive. A failed ASSERT leaves only
    // the listener, and flown then stays 0.
    n.room.Dispatcher().addListener("tienlen_money_streaming", [&](const ioc::Event& e) {
        const auto* info = e.dataAs<protocol::tienlen::TienLenMoneyStreamingInfo>();
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(info->MoneyStreamingItems);
        flown = info->MoneyStreamingItems->size();
        for (const auto& item : *info->MoneyStreamingItems) {
            EXPECT_TRUE(item);
        }
    });
    n.push(124, R"({"MoneyStreamingItems": [{"From": 1, "To": 0, "Credit": 500,
                   "FromCurrentCredit": 100, "ToCurrentCredit": 900, "Status": 5}, null,
                   {"From": 0, "To": 1, "Credit": 200, "FromCurrentCredit": 700,
                   "ToCurrentCredit": 300, "Status": 10}]})");
    EXPECT_EQ(flown, 2u);
    // The transfers apply in order and the later balance wins: seat 1 goes to 100 and then 300,
    // seat 0 to 900 and then 700.
    EXPECT_EQ(n.seat(1)->HoldCredit, 300);
    EXPECT_EQ(n.seat(0)->HoldCredit, 700);
    // One event gives one warning about null entries, even though several steps use the list.
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const auto& line) {
                                return line.first == log::Level::Warning &&
                                       line.second.find("null entries") != std::string::npos;
                            }),
              1);
}

TEST(TienLenEvents, SittingDownFillsTheSeatAndTheOwnSeatEndsTheWait) {
    struct Row {
        const char* key;
        int state;
        bool known;
        int remain;
        bool waitEnds;
    };
    // A new player is given 13 cards in states 0 and 5 but none in state 2. Only the own key ends
    // the wait, and p9 is missing from the room's user list.
    const Row rows[] = {
        {"me", 0, true, 13, true},
        {"p3", 2, true, 0, false},
        {"p9", 5, false, 13, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        TienLenRoom t;
        t.open(row.state);
        if (row.known) {
            auto u = common::testing::user(row.key, "U");
            u.AvatarItem = protocol::AvatarItem{std::string("a.png"), std::nullopt};
            // The sit-down event carries no avatar, so the seat has to find it in the room's user
            // list by key.
            t.get<common::IRoomUserListModel>(t.room)->ADD(u);
        }
        // Drops notices from the setup, so the list below holds only those of the event.
        t.order.clear();
        t.push(127,
               std::string(R"({"sitDownInfo": {"UserKey": ")") + row.key +
                   R"(", "UserName": "U", "index": 2, "isSitDown": true, "BuyInCredit": 60}})");
        ASSERT_NE(t.seat(2), nullptr);
        EXPECT_EQ(t.seat(2)->RemainCards, row.remain);
        EXPECT_EQ(t.seat(2)->BuyInCredit, 60);
        EXPECT_EQ(t.seat(2)->AvatarKey.has_value(), row.known);
        // The seat's update comes first and the sit-down notice last, with the waiting prefab
        // removed in between for the own player.
        std::vector<std::string> told{"tienlen_update_player=2"};
        if (row.waitEnds) {
            told.push_back("prefab_remove=WaitingPrefab");
        }
        told.push_back("tienlen_sit_down");
        EXPECT_EQ(t.order, told);
    }
    TienLenRoom t;
    t.open();
    // The text is set beforehand so that clearing it can be seen: standing up removes the record
    // and also empties the hold credit text.
    t.model<ITienLenGameModel>()->GetPlayer(1)->HoldCreditInfo("held");
    t.push(127, R"({"sitDownInfo": {"UserKey": "p1", "index": 1, "isSitDown": false}})");
    EXPECT_EQ(t.seat(1), nullptr);
    EXPECT_EQ(t.model<ITienLenGameModel>()->GetPlayer(1)->HoldCreditInfo(), "");
}

TEST(TienLenEvents, FlippedCardsShowOnEverySeatWithARecord) {
    // Hot and clear-win lists that are shorter than the cards, or null, count
    // as empty for the seats they lack. Seat 2 has no record, entry 3 is null
    // and entry 4 is no seat.
    struct Row {
        const char* name;
        const char* lists;
        const char* hot0;
    };
    const Row rows[] = {
        {"short lists",
         R"("HotCardItems": [{"Cards": [150]}], "ClearWinCards": [null, null, null, null, null])",
         "150 "},
        {"null lists", R"("HotCardItems": null, "ClearWinCards": null)", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TienLenRoom t;
        t.open();
        // Both lists run by seat, like CardItems. The first row gives hot cards to seat 0 alone,
        // the second leaves both lists null.
        t.push(122, std::string(R"({"isClearWin": true, "isClearWinByFiveOrSixDoubles": true,
            "CardItems": [{"Cards": [30, 31]}, {"Cards": [40]}, {"Cards": [50]}, null,
                          {"Cards": [60]}], )") +
                        row.lists + "}");
        auto game = t.model<ITienLenGameModel>();
        EXPECT_TRUE(game->IsClearWin());
        EXPECT_TRUE(game->IsCheckHotCard());
        EXPECT_EQ(ids(game->GetPlayer(0)->FlipCards()), "30 31 ");
        EXPECT_EQ(ids(game->GetPlayer(0)->HotFlipCards()), row.hot0);
        // Turned-up cards no longer count as held, so the number of remaining cards drops to 0.
        EXPECT_EQ(t.seat(0)->RemainCards, 0);
        EXPECT_EQ(ids(game->GetPlayer(1)->FlipCards()), "40 ");
        EXPECT_TRUE(game->GetPlayer(1)->HotFlipCards().empty());
        EXPECT_TRUE(game->GetPlayer(1)->ClearWinCards().empty());
        EXPECT_EQ(t.seat(1)->RemainCards, 0);
        // Cards 50 were sent for this seat but are not stored, because nobody with a record sits
        // there.
        EXPECT_TRUE(game->GetPlayer(2)->FlipCards().empty());
        // All seats are covered by a single notice.
        EXPECT_EQ(t.order, std::vector<std::string>{"tienlen_flip_card_info"});
    }
}

TEST(TienLenEvents, InGameGiftsGoOutUnderTheirKindsName) {
    // The gift type picks the name of the event sent on. Type 7 has no name, so nothing may go
    // out.
    const std::pair<int, const char*> rows[] = {
        {0, "giftquick"}, {1, "giftstay"}, {2, "giftvip"}, {3, "gifteffect"}, {7, nullptr}};
    for (const auto& [type, name] : rows) {
        SCOPED_TRACE(type);
        TienLenRoom t;
        t.open();
        std::shared_ptr<common::ConvertUseGiftAction::UserKeys> receivers;
        // Only type 0 reaches this listener. It keeps the shared list of receivers, so the list
        // can be read after the event is over.
        t.room.Dispatcher().addListener("giftquick", [&](const ioc::Event& e) {
            receivers = e.dataAs<common::ConvertUseGiftAction>()->Receivers;
        });
        t.push(136, R"({"Gift": {"GiftType": )" + std::to_string(type) +
                        R"(, "GiftID": "beer"}, "senderUserKey": "p1", "receivers": ["me"]})");
        // The named gift event is the only notice, so the table itself is told nothing more.
        EXPECT_EQ(t.order, name ? std::vector<std::string>{name} : std::vector<std::string>{});
        if (type == 0) {
            ASSERT_NE(receivers, nullptr);
            EXPECT_EQ(*receivers, std::vector<std::string>{"me"});
        }
    }
}

}  // namespace
}  // namespace quorva::games::tienlen
