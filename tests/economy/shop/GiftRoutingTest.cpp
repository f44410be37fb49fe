/*
 * Sends gifts through the shop's routing and play queue and checks where each one ends up.
 * GiftRoad starts a shop with a catalogue and feeds it gift events; the product's category, its
 * description tags, the two settings and the recipient decide whether a gift is played, recorded
 * on the user or forwarded to a room. The GiftQueue tests drive a PlayGiftModel alone through ADD
 * and OnShow(false), with a listener standing in for the player. A gift being played holds the
 * turn until OnShow(false) ends it, so a test has to end one gift before it can expect the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/shop/IGiftShopModel.h"
#include "economy/shop/gifts/IPlayGiftModel.h"
#include "economy/shop/gifts/PlayGiftModel.h"
#include "tests/common/room_views/gifts/GiftScene.h"
#include "tests/economy/shop/ShopFixture.h"

namespace quorva::economy::testing {
namespace {

using Strings = std::vector<std::string>;

// Joins the catalogue entry as raw JSON text without escaping, so key, cat and tags must not
// contain quotes or backslashes. The tags travel in Description, which is where the routing rules
// find words such as "showbig".
std::string giftProduct(const std::string& key, const std::string& cat, const std::string& tags) {
    return R"({"Key":")" + key + R"(","Description":")" + tags + R"(","ImageUrl":")" + key +
           R"(","Price":10,"ProductCatItem":{"Slug":")" + cat +
           R"("},"CurrencyTypeItem":{"Slug":"coin"}})";
}

protocol::PlayGiftItem gift(std::string key, std::string from, std::string to,
                            std::string room = {}) {
    protocol::PlayGiftItem g;
    g.ProductKey = std::move(key);
    // The ids are copied rather than moved because the next line reads them again: "ann" gives
    // SenderId "ann" and SenderName "name-ann", so a mix-up of id and name would show.
    g.SenderId = from;
    g.SenderName = "name-" + from;
    g.RecipientId = to;
    g.RecipientName = "name-" + to;
    g.RecipientRoomId = std::move(room);
    return g;
}

// The shop at rest with a catalogue of gifts of every category and tag mix,
// the two gift switches, and notes of what leaves the router: gifts handed
// to the player ("PLAY_GIFT") and to a room ("context_dispatch_to").
struct GiftRoad : ShopRoad {
    // Bound into the injector by shared pointer, so a test can flip the switches after the shop
    // has started and the router sees the change.
    std::shared_ptr<common::testing::GiftSettings> settings =
        std::make_shared<common::testing::GiftSettings>();
    Strings played;
    Strings forwarded;

    GiftRoad() : ShopRoad(common::RuntimePlatform::LinuxPlayer) {
        // The settings and both listeners are in place before start(), so nothing the shop sends
        // while starting is missed.
        s.main.Context()->injector().bindCrossContextValue<common::ISettingModel>(settings);
        d().addListener(IPlayGiftModel::PLAY_GIFT, [this](const protocol::PlayGiftItem& g) {
            played.push_back(g.ProductKey.value_or("-"));
        });
        d().addListener("context_dispatch_to", [this](const ioc::Event& e) {
            // Other payloads can travel under the same event name; dataAs yields null for them and
            // they are left out of the notes.
            if (const auto* m = e.dataAs<common::ModuleEventItem>()) {
                forwarded.push_back(m->ModuleKey + ":" + m->EventString);
            }
        });
        start();
        // The mix is deliberate: "g_both" carries both show tags, "g_plain" neither, "s_any" has
        // no tags at all, and "odd" has a show tag under a category that is not a gift.
        const std::string list = "[" + giftProduct("g_big", "global_gift", "itembig showbig x2") +
                                 "," +
                                 giftProduct("p_small", "private_gift", "itemsmall showsmall") +
                                 "," + giftProduct("g_both", "global_gift", "showbig showsmall") +
                                 "," + giftProduct("g_plain", "global_gift", "itemnone") + "," +
                                 giftProduct("r_big", "room_gift", "itembig showbig") + "," +
                                 giftProduct("r_small", "room_gift", "itemsmall showsmall") + "," +
                                 giftProduct("s_any", "server_gift", "") + "," +
                                 giftProduct("odd", "coin", "showbig") + "]";
        // The catalogue comes in as the reply to the shop status request. Gifts may be routed only
        // after this, since a key that is not in the catalogue goes nowhere.
        d().dispatch(ioc::keyOf(Op::ShopStatus), textReply(50, {{35, list}}));
    }
    std::shared_ptr<IPlayGiftModel> queue() { return get<IPlayGiftModel>(*view); }
    // Hands the router a decoded gift directly. Tests that also want the JSON decoding dispatch
    // the PlayGift lobby event instead.
    void route(const protocol::PlayGiftItem& g) { d().dispatch("SHOW_GLOBAL_GIFT", g); }
};

// Each row crosses one product with a recipient and the two switches. A show tag needs its own
// switch on, a server gift plays with both off, a gift for the player is recorded only when it is
// global or private, and a room gift is forwarded whether or not it is played.
TEST(GiftRouting, CategoryTagsSettingsAndRecipientDecideWhereAGiftGoes) {
    struct Row {
        const char* product;
        bool forMe;
        bool fullscreen;
        bool mini;
        bool queued;
        bool recorded;
        bool forwarded;
    };
    // For example, "r_big" for another with both switches on is played and forwarded; for the
    // player with fullscreen off it is only forwarded. "odd" and "missing" leave no trace even
    // with everything switched on.
    const Row rows[] = {
        {"g_big", false, true, true, true, false, false},
        {"g_big", true, false, true, false, true, false},
        {"p_small", true, true, false, false, true, false},  // recorded though not shown
        {"p_small", false, false, true, true, false, false},
        {"g_both", false, false, true, false, false, false},  // "showbig" decides
        {"g_plain", true, true, true, false, true, false},
        {"r_big", false, true, true, true, false, true},
        {"r_big", true, false, true, false, false, true},  // no record for room gifts
        {"r_small", false, true, true, false, false, true},
        {"s_any", false, false, false, true, false, false},
        {"s_any", true, false, false, true, false, false},
        {"odd", true, true, true, false, false, false},
        {"missing", true, true, true, false, false, false},
    };
    // One shop serves all the rows, so each row has to clear what the row before it left behind.
    GiftRoad t;
    ASSERT_EQ(t.state(), ShopStates::shop_ready);
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.product) + (row.forMe ? " for me" : " for another"));
        t.settings->fullscreenGift = row.fullscreen;
        t.settings->miniGift = row.mini;
        // A record written by an earlier row would otherwise make has_value() true for a row that
        // records nothing.
        t.mainUser->UserItem()->PlayGiftItem.reset();
        t.played.clear();
        t.forwarded.clear();
        t.route(gift(row.product, "ann", row.forMe ? "me" : "bao", "room-7"));
        EXPECT_EQ(t.played, row.queued ? Strings{row.product} : Strings{});
        EXPECT_EQ(t.mainUser->UserItem()->PlayGiftItem.has_value(), row.recorded);
        EXPECT_EQ(t.forwarded, row.forwarded ? Strings{"room-7:play_gift"} : Strings{});
        // Ends the gift this row may have started. Without it the queue would stay busy and the
        // next playable gift would wait instead of reaching the played list.
        t.queue()->OnShow(false);
    }
}

TEST(GiftRouting, AGiftDuringAPurchaseIsRoutedAndThePurchaseStateKept) {
    GiftRoad t;
    t.machine()->PurchaseInitialize(buy("g_big"));
    const auto during = t.state();
    // Guards the test against proving nothing: if the purchase had not left shop_ready, the
    // comparison at the end would hold trivially.
    ASSERT_NE(during, ShopStates::shop_ready);
    // A server gift is used because it plays whatever the two switches say, so the outcome depends
    // only on the purchase in progress.
    t.d().dispatch(ioc::keyOf(protocol::LobbyEventCode::PlayGift),
                   textPushed(211, {{35, R"({"ProductKey":"s_any"})"}}));
    EXPECT_EQ(t.played, Strings{"s_any"});
    EXPECT_EQ(t.state(), during);
}

TEST(GiftRouting, UnreadableOrKeylessEventsAreDroppedAndTheQueueGoesOn) {
    GiftRoad t;
    // The payloads fail at successive stages: not JSON, no product key, an empty key, a key the
    // catalogue lacks, and a known product whose category is not a gift.
    for (const char* payload : {"not json", R"({"GiftId":"x"})", R"({"ProductKey":""})",
                                R"({"ProductKey":"nobody_sells"})", R"({"ProductKey":"odd"})"}) {
        t.d().dispatch(ioc::keyOf(protocol::LobbyEventCode::PlayGift),
                       textPushed(211, {{35, std::string(payload)}}));
    }
    EXPECT_TRUE(t.played.empty());
    // OnShow() without an argument asks whether a gift is playing. False here means no dropped
    // event took the turn, which is why the valid gift that follows plays at once.
    EXPECT_FALSE(t.queue()->OnShow());
    t.d().dispatch(ioc::keyOf(protocol::LobbyEventCode::PlayGift),
                   textPushed(211, {{35, R"({"ProductKey":"s_any"})"}}));
    EXPECT_EQ(t.played, Strings{"s_any"});
}

TEST(GiftRouting, TheGiftShopOpensForARecipientOrWithNone) {
    GiftRoad t;
    Strings added;
    t.d().addListener("prefab_add", [&](const ioc::Event& e) {
        if (auto text = e.text()) {
            added.push_back(std::string(*text));
        }
    });
    common::GiftUserItem bao;
    bao.UserKey = std::string("bao");
    // A GiftUserItem payload becomes the shop's target, which later purchases use as the
    // recipient.
    t.d().dispatch(common::ProfileEvent::SHOW_GIFT_SHOP, bao);
    ASSERT_TRUE(t.get<IGiftShopModel>(*t.view)->Target().has_value());
    EXPECT_EQ(t.get<IGiftShopModel>(*t.view)->Target()->UserKey, std::string("bao"));
    // A payload of another type still opens the shop but clears the target, so the earlier "bao"
    // cannot receive a gift picked afterwards.
    t.d().dispatch("SHOW_GIFT_SHOP", std::string("not a recipient"));
    EXPECT_FALSE(t.get<IGiftShopModel>(*t.view)->Target().has_value());
    // One entry per dispatch: the second opening adds the prefab again even though no recipient
    // came with it.
    EXPECT_EQ(added, (Strings{"GiftShopPrefab", "GiftShopPrefab"}));
}

// The queue alone, with a recording player that may end each gift at once.
struct Queue {
    // Supplies just enough of the user model for the queue to recognise the player. IsMe compares
    // user keys only, so a matching display name does not count.
    struct Me : common::IMainUserModel {
        common::UserItemPtr user = std::make_shared<protocol::UserItem>();
        common::UserItemPtr UserItem() const override { return user; }
        void UserItem(common::UserItemPtr item) override { user = std::move(item); }
        bool IsMe(const std::string& key) const override { return user->UserKey == key; }
        void UpdateGift(const protocol::PlayGiftItem&) override {}
        void UpdateBank(const protocol::BankItem&) override {}
    };
    std::shared_ptr<ioc::EventDispatcher> dispatcher = std::make_shared<ioc::EventDispatcher>();
    std::shared_ptr<Me> me = std::make_shared<Me>();
    PlayGiftModel model;
    Strings shown;
    bool refuseAll = false;

    // The listener captures this, so a Queue has to stay where it was built and must not be copied
    // or moved.
    Queue() {
        me->user->UserKey = std::string("me");
        me->user->UserName = std::string("Me");
        model.mainUserModel = me;
        model.dispatcher = dispatcher;
        dispatcher->addListener(IPlayGiftModel::PLAY_GIFT, [this](const protocol::PlayGiftItem& g) {
            shown.push_back(g.ProductKey.value_or("-") + "<" + g.SenderName.value_or(""));
            if (refuseAll) {
                // Ends the gift while its own PLAY_GIFT dispatch is still running, so the model is
                // re-entered. This is the case where a naive queue would nest one call per waiting
                // gift.
                model.OnShow(false);
            }
        });
    }
    // The default recipient "x" is not the player's key, so a gift counts as the player's own only
    // when from or to is "me".
    void add(std::string key, std::string from, std::string fromName, std::string to = "x") {
        protocol::PlayGiftItem g;
        g.ProductKey = std::move(key);
        g.SenderId = std::move(from);
        g.SenderName = std::move(fromName);
        g.RecipientId = std::move(to);
        model.ADD(g);
    }
    void end() { model.OnShow(false); }
};

TEST(GiftQueue, ThePlayersOwnGiftsByUserKeyGoFirstThenArrivalOrder) {
    Queue q;
    // Nothing is playing yet, so this gift is shown at once and takes no part in the ordering; the
    // four after it wait.
    q.add("first", "s1", "Stranger");
    q.add("a", "s2", "Stranger");
    q.add("namesake", "s3", "Me");       // same display name, another key
    q.add("b", "me", " me ");            // own key, name differs in case and spacing
    q.add("c", "s4", "Stranger", "me");  // received by the player
    EXPECT_EQ(q.shown, Strings{"first<Stranger"});
    // Five ends for five gifts: four bring up the waiting ones and the last leaves the queue idle.
    for (int i = 0; i < 5; ++i) {
        q.end();
    }
    // "b" was sent by the player and "c" received, so they overtake "a" and "namesake"; within
    // each group arrival order holds.
    EXPECT_EQ(q.shown,
              (Strings{"first<Stranger", "b< me ", "c<Stranger", "a<Stranger", "namesake<Me"}));
    EXPECT_FALSE(q.model.OnShow());
}

TEST(GiftQueue, AnEmptyKeyInTheMiddleIsSkippedAndTheNextTaken) {
    Queue q;
    q.add("first", "s1", "A");
    q.add("", "s2", "B");
    q.add("third", "s3", "C");
    // A single end has to step over the empty key and start "third"; stopping at the empty one
    // would leave the queue idle with a gift still waiting.
    q.end();
    EXPECT_EQ(q.shown, (Strings{"first<A", "third<C"}));
    EXPECT_TRUE(q.model.OnShow());
}

TEST(GiftQueue, ABurstOfRefusedGiftsDrainsWithoutNestingAndTheQueueIsBounded) {
    Queue q;
    // Keeps the turn, so everything added below piles up in the waiting lists.
    q.add("hold", "s0", "A");
    const std::size_t many = PlayGiftModel::kMaxQueued + 10;
    q.add("mine", "me", "Me");
    for (std::size_t i = 0; i < many; ++i) {
        q.add("g" + std::to_string(i), "s", "B");
    }
    // The limit covers both lists together and leaves out the gift being shown.
    EXPECT_EQ(q.model.NormalList().size() + q.model.PrioritizeList().size(),
              PlayGiftModel::kMaxQueued);
    EXPECT_EQ(q.model.PrioritizeList().size(), 1u);  // others' oldest went first
    // With "mine" waiting too, kMaxQueued + 11 gifts came in for kMaxQueued places. The 11 oldest
    // of the others, g0 to g10, were dropped, so g11 is now in front.
    EXPECT_EQ(q.model.NormalList().front().ProductKey, std::string("g11"));
    q.refuseAll = true;
    q.end();
    // "hold" plus every waiting gift was shown, all from the single end() above, because each one
    // was refused as soon as it appeared.
    EXPECT_EQ(q.shown.size(), 1 + PlayGiftModel::kMaxQueued);
    EXPECT_EQ(q.shown[1], "mine<Me");
    EXPECT_EQ(q.shown.back(), "g" + std::to_string(many - 1) + "<B");
    EXPECT_FALSE(q.model.OnShow());
    // refuseAll is still set, so this gift is shown and ended at once. It proves the drain left
    // the queue able to start a new gift.
    q.add("after", "s", "B");
    EXPECT_EQ(q.shown.back(), "after<B");
}

}  // namespace
}  // namespace quorva::economy::testing
