/*
 * Drives the shop module as a player, a store and a server would, and checks what it sends, saves
 * and announces on the way back to shop_ready. A purchase takes one of three roads by currency and
 * platform: 52 for coins, gems and the capital "Money"; 51 with a payment link for money off the
 * phone; the store and then 52 for money on the phone. Purchases saved in prefs stay until a 52
 * reply names their transaction, which ties the resend, duplicate and late-reply tests together.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "economy/shop/ShopStateMachine.h"
#include "economy/shop/handlers/InternalPurchaseHandler.h"
#include "economy/shop/handlers/PaypalPaymentHandler.h"
#include "economy/shop/handlers/ProductHandler.h"
#include "platform/net/Value.h"
#include "tests/economy/shop/ShopFixture.h"
#include "tests/support/Poll.h"

namespace quorva::economy::testing {
namespace {

using S = ShopStates;
using Platform = common::RuntimePlatform;
using Strings = std::vector<std::string>;

std::string msg(const std::string& text) {
    return "main_message=<message>" + text + "</message>";
}

std::vector<std::string> ids(const std::vector<protocol::PurchaseItem>& items) {
    std::vector<std::string> out;
    for (const auto& item : items) {
        // An in-game purchase has no transaction id; "-" keeps its place in the list.
        out.push_back(item.TransactionId.value_or("-"));
    }
    return out;
}

TEST(ShopRoads, AStartLoadsTheCatalogueWithTheShopsRoutingAndRests) {
    ShopRoad t;
    t.ready();
    EXPECT_EQ(t.events, (Strings{"state=initialize", "state=product", "state=product_success",
                                 "state=shop_ready"}));
    ASSERT_EQ(t.codes(), std::vector<std::uint8_t>{50});
    const auto& sent = t.server->sent[0].parameters();
    ASSERT_NE(sent.find(0), nullptr);
    // The type is checked apart from the text, as "1" would read the same from a wider integer.
    EXPECT_EQ(sent.find(0)->type(), net::ValueType::U8);
    EXPECT_EQ(t.server->sent[0].text(0), "1");
    EXPECT_EQ(t.server->sent[0].text(42), "ShopModule");
}

TEST(ShopRoads, ARefusedOrUnreadableCatalogueShowsWhyAndRests) {
    // The int picks the answer: 0 is a refusal with the server's text, 1 a normal reply whose body
    // is no list. Both end in shop_ready, so a shop without a catalogue does not hang in product.
    for (const auto& [answer, shown] : std::vector<std::tuple<int, std::string>>{
             {0, "Shop closed"}, {1, std::string(ProductHandler::UNREADABLE)}}) {
        ShopRoad t;
        t.start();
        if (answer == 0) {
            t.refuse(50, "Shop closed");
        } else {
            t.d().dispatch(ioc::keyOf(Op::ShopStatus), reply(50, {{35, Value("{not a list")}}));
        }
        EXPECT_EQ(t.events, (Strings{"state=initialize", "state=product", "state=product_error",
                                     msg(shown), "state=shop_ready"}));
    }
}

TEST(ShopRoads, NoCatalogueReplyEndsTheWaitWithTheErrorRoad) {
    ShopRoad t;
    t.start();
    // Half a second short of the limit the module still waits; one second more puts it half a
    // second past. The frame after each advance gives the module its turn to notice.
    t.s.clock.advance(ShopStateMachine::REPLY_TIMEOUT_SECONDS - 0.5);
    t.s.frame();
    EXPECT_EQ(t.state(), S::product);
    t.s.clock.advance(1.0);
    t.s.frame();
    EXPECT_EQ(t.state(), S::shop_ready);
    EXPECT_TRUE(t.events.end() !=
                std::find(t.events.begin(), t.events.end(), msg("No answer from server.")));
}

// The internal road is the same on both services; its request is the text the
// local scenario answers by.
TEST(ShopRoads, AnInGamePurchaseIsBookedBy52AndOnlyItsReplyCredits) {
    for (const auto platform : {Platform::Android, Platform::LinuxPlayer}) {
        for (const char* key : {"gem_100", "coin_lucky"}) {  // coins; "Money" with a capital
            ShopRoad t(platform);
            t.ready();
            t.clear();
            t.machine()->PurchaseInitialize(buy(key));
            ASSERT_EQ(t.codes(), std::vector<std::uint8_t>{52}) << key;
            // The whole text is compared, so field order and the explicit nulls count, and the
            // store name is filled in on the way, as buy() sets only the product.
            EXPECT_EQ(t.server->sent[0].text(35),
                      std::string(R"({"Store":"QuorvaStore","ProductId":")") + key +
                          R"(","TransactionId":null,"Receipt":null})");
            EXPECT_EQ(t.bank->BankItem()->Gem, 0) << "nothing credited before the reply";
            // The gem balance goes from 0 to the 700 in the reply, whatever the product's name
            // says: the amount comes from the server alone.
            t.answer52(t.booked()[0], 4'197'500'000, 700);
            EXPECT_EQ(t.bank->BankItem()->Gem, 700);
            EXPECT_EQ(t.bank->BankItem()->Coin, 4'197'500'000);
            EXPECT_EQ(t.state(), S::shop_ready);
            EXPECT_NE(
                std::find(t.events.begin(), t.events.end(), "quick_message=Transaction Completed."),
                t.events.end());
            EXPECT_TRUE(t.store->initializeCalls.empty());
        }
    }
}

TEST(ShopRoads, ARefusedBookingShowsTheServersTextAndCreditsNothing) {
    ShopRoad t(Platform::LinuxPlayer);
    t.ready();
    t.machine()->PurchaseInitialize(buy("gem_100"));
    t.events.clear();
    t.refuse(52, "Not enough coins");
    EXPECT_EQ(t.events, (Strings{"state=internal_purchase_error", msg("Not enough coins"),
                                 "state=shop_ready"}));
    EXPECT_EQ(t.bank->updates, 0);
}

TEST(ShopRoads, ASecondTapWhileAPurchaseRunsIsIgnoredWithItsLogLine) {
    ShopRoad t(Platform::LinuxPlayer);
    t.ready();
    t.clear();
    t.machine()->PurchaseInitialize(buy("gem_100"));
    // The log is caught from here on, so the line found below belongs to the second tap.
    Logged logged;
    t.machine()->PurchaseInitialize(buy("coin_big"));
    EXPECT_EQ(t.codes(), std::vector<std::uint8_t>{52});
    EXPECT_TRUE(
        logged.has(log::Level::Info,
                   "unhandled trigger state_purchase_initialize in state internal_purchase"));
}

// The web road: 51 names the payment page; only an https link, or http on a
// loopback host, is opened, and only the first such approval link.
TEST(ShopRoads, AWebPaymentOpensOnlyASafeApprovalLink) {
    struct Row {
        std::string links;
        Strings opened;
    };
    // Two rows show the choice: with three approval links just the first is opened, and a
    // javascript link standing first is passed over for the https one after it. The raw strings
    // holding alert(1) need the j delimiter, because the bracket and quote in them would end a
    // plain one.
    const std::vector<Row> rows{
        {R"([{"href":"https://pay.example/ok","rel":"approval_url"},)"
         R"({"href":"https://pay.example/self","rel":"self"}])",
         {"https://pay.example/ok"}},
        {R"([{"href":"http://127.0.0.1:8080/payment","rel":"approval_url"}])",
         {"http://127.0.0.1:8080/payment"}},
        {R"([{"href":"https://pay.example/self","rel":"self"}])", {}},
        {R"([{"href":"http://pay.example/ok","rel":"approval_url"}])", {}},
        {R"j([{"href":"javascript:alert(1)","rel":"approval_url"}])j", {}},
        {R"([])", {}},
        {R"([{"href":"https://pay.example/1","rel":"approval_url"},)"
         R"({"href":"https://pay.example/2","rel":"approval_url"},)"
         R"({"href":"https://pay.example/3","rel":"approval_url"}])",
         {"https://pay.example/1"}},
        {R"j([{"href":"javascript:alert(1)","rel":"approval_url"},)j"
         R"({"href":"https://pay.example/ok","rel":"approval_url"}])",
         {"https://pay.example/ok"}},
    };
    for (const auto& row : rows) {
        ShopRoad t(Platform::LinuxPlayer);
        t.ready();
        t.clear();
        t.machine()->PurchaseInitialize(buy("coin_small"));
        ASSERT_EQ(t.codes(), std::vector<std::uint8_t>{51});
        EXPECT_EQ(t.server->sent[0].text(46), "coin_small");
        t.d().dispatch(ioc::keyOf(Op::PaypalPayment),
                       reply(51, {{35, Value(R"({"id":"P-1","links":)" + row.links + "}")},
                                  {46, Value("coin_small")}}));
        EXPECT_EQ(t.opener->browser, row.opened) << row.links;
        EXPECT_TRUE(t.opener->page.empty());
        EXPECT_EQ(t.state(), S::shop_ready);
        // A row that opens nothing must show the missing-link message, and a row that opens
        // something must not.
        const bool error = row.opened.empty();
        EXPECT_EQ(std::find(t.events.begin(), t.events.end(),
                            msg(std::string(PaypalPaymentHandler::LINK_MISSING))) != t.events.end(),
                  error)
            << row.links;
        // Nothing is saved on this road: there is no store transaction to confirm or resend.
        EXPECT_TRUE(t.prefs->purchases.empty());
    }
}

TEST(ShopRoads, TheBrowserBuildOpensTheLinkThroughThePage) {
    ShopRoad t(Platform::WebGLPlayer);
    t.ready();
    t.machine()->PurchaseInitialize(buy("gem_500"));
    // This reply has neither an id nor parameter 46, and the link is opened all the same.
    t.d().dispatch(ioc::keyOf(Op::PaypalPayment),
                   reply(51, {{35, Value(R"({"links":[{"href":"https://pay.example/ok",)"
                                         R"("rel":"approval_url"}]})")}}));
    EXPECT_EQ(t.opener->page, Strings{"https://pay.example/ok"});
    EXPECT_TRUE(t.opener->browser.empty());
}

TEST(ShopRoads, AGuestMayNotBuyForMoneyButMayBuyForGems) {
    for (const auto platform : {Platform::Android, Platform::LinuxPlayer}) {
        ShopRoad t(platform);
        auto guest = std::make_shared<protocol::UserItem>(common::testing::user("g", "Guest"));
        guest->Provider = std::string("QuorvaGuest");
        t.mainUser->UserItem(guest);
        t.ready();
        t.clear();
        t.machine()->PurchaseInitialize(buy("coin_small"));
        // The refusal comes before any request or store start, so there is nothing to undo, and
        // the next purchase, coin_big priced in gems, goes straight out as 52.
        EXPECT_TRUE(t.codes().empty());
        EXPECT_TRUE(t.store->initializeCalls.empty());
        EXPECT_NE(std::find(t.events.begin(), t.events.end(), msg("Guest User Not Allowed")),
                  t.events.end());
        EXPECT_EQ(t.state(), S::shop_ready);
        t.machine()->PurchaseInitialize(buy("coin_big"));
        EXPECT_EQ(t.codes(), std::vector<std::uint8_t>{52});
    }
}

// The phone road: the store starts with the money products on the first
// money purchase; the finished purchase is saved before it is booked, and
// the booking deletes it and confirms the store's transaction.
TEST(ShopRoads, APhonePurchaseIsSavedThenBookedThenConfirmedAndTheStoreStartsOnce) {
    ShopRoad t;
    Logged logged;
    t.ready();
    t.clear();
    t.machine()->PurchaseInitialize(buy("coin_small"));
    // The store gets the whole set of money products in catalogue order, not just the one asked
    // for. That is why gem_500 can be bought later without a second start.
    ASSERT_EQ(t.store->initializeCalls, (std::vector<Strings>{{"coin_small", "gem_500"}}));
    EXPECT_EQ(t.state(), S::purchase_initialize);
    // The purchase asked for waits through the start: this callback, not a second tap, sends
    // coin_small to the store.
    t.store->finishInitialize();
    EXPECT_EQ(t.store->purchaseCalls, Strings{"coin_small"});
    EXPECT_EQ(t.state(), S::purchase);
    t.store->finishPurchase();
    ASSERT_EQ(t.prefs->purchases.size(), 1u);
    // A copy, because the reply below removes the entry from prefs.
    const auto saved = t.prefs->purchases[0];
    EXPECT_EQ(saved.Store, "GooglePlay");
    ASSERT_EQ(t.booked().size(), 1u);
    EXPECT_EQ(json::write(t.booked()[0]), json::write(saved));
    // The store's transaction stays open here, as the server may still refuse the booking.
    EXPECT_EQ(t.state(), S::internal_purchase);
    EXPECT_TRUE(t.store->confirmed.empty()) << "confirmed only once booked";

    t.answer52(saved, 4'201'000'000, 600);
    EXPECT_TRUE(t.prefs->purchases.empty());
    EXPECT_EQ(t.store->confirmed, Strings{*saved.TransactionId});
    EXPECT_EQ(t.bank->BankItem()->Coin, 4'201'000'000);
    EXPECT_NE(std::find(t.events.begin(), t.events.end(), msg("Transaction Completed!!")),
              t.events.end());
    EXPECT_EQ(t.state(), S::shop_ready);

    t.machine()->PurchaseInitialize(buy("gem_500"));
    EXPECT_EQ(t.store->initializeCalls.size(), 1u) << "the store is not started again";
    EXPECT_EQ(t.store->purchaseCalls, (Strings{"coin_small", "gem_500"}));
    // The receipt must stay out of the log on the whole road, from the start to the second
    // purchase.
    for (const auto& [level, line] : logged.lines) {
        EXPECT_EQ(line.find(*saved.Receipt), std::string::npos) << line;
    }
}

TEST(ShopRoads, AStoreFailureShowsItsReasonAndSavesNothing) {
    using IR = store::InitializationFailureReason;
    using PR = store::PurchaseFailureReason;
    for (const auto r : {IR::PurchasingUnavailable, IR::NoProductsAvailable, IR::AppNotKnown}) {
        ShopRoad t;
        t.ready();
        t.machine()->PurchaseInitialize(buy("coin_small"));
        t.events.clear();
        t.store->failInitialize(r);
        EXPECT_EQ(t.events, (Strings{"state=purchase_error", msg(std::string(store::reasonName(r))),
                                     "state=shop_ready"}));
    }
    // Goes through the reasons by number, which relies on Unknown being the last value and on
    // there being no gaps; a reason added after it would be left out.
    for (int n = 0; n <= static_cast<int>(PR::Unknown); ++n) {
        const auto r = static_cast<PR>(n);
        ShopRoad t;
        t.ready();
        t.clear();
        t.machine()->PurchaseInitialize(buy("coin_small"));
        t.store->finishInitialize();
        t.events.clear();
        t.store->failPurchase(r);
        EXPECT_EQ(t.events, (Strings{"state=purchase_error", msg(std::string(store::reasonName(r))),
                                     "state=shop_ready"}));
        EXPECT_TRUE(t.prefs->purchases.empty());
        EXPECT_TRUE(t.codes().empty());
    }
    ShopRoad t;
    // The product is marked before the start, so the store comes up normally and the refusal falls
    // between start and purchase: no purchase call is made.
    t.store->unavailable = {"coin_small"};
    t.ready();
    t.machine()->PurchaseInitialize(buy("coin_small"));
    t.store->finishInitialize();
    EXPECT_TRUE(t.store->purchaseCalls.empty());
    EXPECT_NE(std::find(t.events.begin(), t.events.end(), msg("Product Not Available To Purchase")),
              t.events.end());
}

// A purchase error gives automatic reconnection back the value it had before
// the purchase; while disconnected it stays on.
TEST(ShopRoads, APurchaseErrorRestoresAutomaticReconnection) {
    // Each row is the setting before, whether the connection drops, and the setting after. In the
    // last one the old value false is not given back, since that would stop reconnection just when
    // it is needed.
    for (const auto& [before, disconnected, after] : std::vector<std::tuple<bool, bool, bool>>{
             {true, false, true}, {false, false, false}, {false, true, true}}) {
        ShopRoad t;
        t.login->IsAutoReconnect = before;
        t.ready();
        t.machine()->PurchaseInitialize(buy("coin_small"));
        t.store->finishInitialize();
        EXPECT_TRUE(t.login->IsAutoReconnect) << "on while the store works";
        if (disconnected) {
            t.Rooms::machine->setState(common::MainStates::disconnected);
        }
        t.store->failPurchase(store::PurchaseFailureReason::UserCancelled);
        EXPECT_EQ(t.login->IsAutoReconnect, after) << before << disconnected;
    }
}

TEST(ShopRoads, EveryPendingPurchaseIsResentAtTheStartOneAfterAnother) {
    ShopRoad t;
    // Saved before ready(), since the resend begins once the catalogue is in; ready() then ends in
    // internal_purchase, not shop_ready.
    t.prefs->purchases = {storeItem("tx-A"), storeItem("tx-B")};
    t.ready();
    EXPECT_EQ(ids(t.booked()), (Strings{"tx-A"}));
    EXPECT_EQ(t.state(), S::internal_purchase);
    t.machine()->PurchaseInitialize(buy("coin_small"));
    EXPECT_TRUE(t.store->initializeCalls.empty()) << "no store purchase while a resend runs";
    // The reply for A does three things: it removes A, confirms it, and sets off the request for
    // B, which alone is left in prefs.
    t.answer52(storeItem("tx-A"), 1, 1);
    ASSERT_EQ(ids(t.booked()), (Strings{"tx-A", "tx-B"}));
    EXPECT_EQ(json::write(t.booked()[1]), json::write(storeItem("tx-B")));
    EXPECT_EQ(ids(t.prefs->purchases), (Strings{"tx-B"}));
    t.answer52(storeItem("tx-B"), 2, 2);
    EXPECT_TRUE(t.prefs->purchases.empty());
    EXPECT_EQ(t.store->confirmed, (Strings{"tx-A", "tx-B"}));
    EXPECT_EQ(t.state(), S::shop_ready);
}

// A booking deletes only its own purchase: A refused at the start, B refused
// after the store, then an in-game purchase C is booked; each goes only with
// the reply that names it.
TEST(ShopRoads, ABookingDeletesOnlyThePurchaseOfItsTransaction) {
    ShopRoad t;
    t.prefs->purchases = {storeItem("tx-A")};
    t.ready();
    // A refusal ends the road but keeps the entry, so A is still saved when B joins it.
    t.refuse(52, "Try later");
    t.machine()->PurchaseInitialize(buy("coin_small"));
    t.store->finishInitialize();
    t.store->finishPurchase();
    t.refuse(52, "Try later");
    ASSERT_EQ(t.prefs->purchases.size(), 2u);
    const auto b = t.prefs->purchases[1];
    t.machine()->PurchaseInitialize(buy("gem_100"));
    // C is the last request of 52 and has no transaction id, so its booking matches neither A nor
    // B and both stay.
    t.answer52(t.booked().back(), 5, 5);
    EXPECT_EQ(t.prefs->purchases.size(), 2u);
    // No request is under way now, yet the reply is still used: it removes A by its id and leaves
    // B.
    t.answer52(storeItem("tx-A"), 6, 6);  // a late reply for A
    EXPECT_EQ(ids(t.prefs->purchases), Strings{*b.TransactionId});
    t.answer52(b, 7, 7);
    EXPECT_TRUE(t.prefs->purchases.empty());
    EXPECT_EQ(t.store->confirmed, (Strings{"tx-A", *b.TransactionId}));
}

TEST(ShopRoads, AnUnansweredResendIsKeptAndSaysSo) {
    ShopRoad t;
    t.prefs->purchases = {storeItem("tx-A")};
    t.ready();
    t.s.clock.advance(ShopStateMachine::REPLY_TIMEOUT_SECONDS + 0.5);
    t.s.frame();
    EXPECT_EQ(t.state(), S::shop_ready);
    EXPECT_NE(std::find(t.events.begin(), t.events.end(),
                        msg(std::string(InternalPurchaseHandler::NO_ANSWER_KEPT))),
              t.events.end());
    // The entry must outlive the timeout, as the server may have booked it or not; a later start
    // sends it again.
    EXPECT_EQ(ids(t.prefs->purchases), Strings{"tx-A"});
}

TEST(ShopRoads, OneTransactionHandedOverTwiceIsOneEntryBookedOnce) {
    ShopRoad t;
    t.ready();
    t.machine()->PurchaseInitialize(buy("coin_small"));
    t.store->finishInitialize();
    t.store->finishPurchase();
    const auto id = *t.prefs->purchases.at(0).TransactionId;
    // The second hand-over comes while the first is still being booked. It carries the transaction
    // id of the saved entry, so the list stays at one.
    t.store->handOverAgain(id);
    EXPECT_EQ(t.prefs->purchases.size(), 1u);
    t.answer52(t.prefs->purchases[0], 3, 3);
    EXPECT_EQ(t.booked().size(), 1u) << "the second hand-over is not sent once booked";
    EXPECT_TRUE(t.prefs->purchases.empty());
}

// Killed before the store's callback: the store hands the purchase over again
// while it starts (the machine in purchase_initialize); it is saved at once
// and booked once the purchase under way has ended.
TEST(ShopRoads, APurchaseFinishedWhileTheStoreStartsIsBookedOnceReady) {
    ::quorva::testing::TempDir dir;
    const auto file = dir.path() / "store.txt";
    {
        // The block ends this store before another reads the file, as a killed app would; the
        // unconfirmed scripted-tx-1 carries over in it.
        store::ScriptedStore earlier(file);
        earlier.Initialize({"coin_small"}, {});
        earlier.finishInitialize();
        earlier.Purchase("coin_small");
        earlier.finishPurchase();  // finished, never confirmed
    }
    ShopRoad t(Platform::Android, file);
    t.ready();
    t.machine()->PurchaseInitialize(buy("gem_500"));
    t.store->finishInitialize();
    // The old purchase is saved during the start but not sent yet, since gem_500 is under way.
    // That one becomes scripted-tx-2 and is booked first, and the reply to it sets off
    // scripted-tx-1.
    ASSERT_EQ(ids(t.prefs->purchases), Strings{"scripted-tx-1"});
    EXPECT_EQ(t.state(), S::purchase);
    t.store->finishPurchase();
    ASSERT_EQ(ids(t.booked()), Strings{"scripted-tx-2"});
    t.answer52(t.booked()[0], 10, 10);
    ASSERT_EQ(ids(t.booked()), (Strings{"scripted-tx-2", "scripted-tx-1"}));
    t.answer52(t.booked()[1], 20, 20);
    EXPECT_TRUE(t.prefs->purchases.empty());
    EXPECT_EQ(t.store->confirmed, (Strings{"scripted-tx-2", "scripted-tx-1"}));
    // A third store reads the file anew, which shows that the confirmations were written down and
    // not just counted in memory.
    EXPECT_TRUE(store::ScriptedStore(file).openTransactions().empty());
}

TEST(ShopRoads, TheSameBookingTwiceCreditsAsOnceAndConfirmsOnce) {
    ShopRoad t;
    t.prefs->purchases = {storeItem("tx-A")};
    t.ready();
    t.answer52(storeItem("tx-A"), 900, 9);
    // The reply carries totals, so 900 stays 900 instead of growing to 1800, and with the entry
    // already gone there is nothing left to confirm.
    t.answer52(storeItem("tx-A"), 900, 9);
    EXPECT_EQ(t.bank->BankItem()->Coin, 900);
    EXPECT_EQ(t.store->confirmed, Strings{"tx-A"});
}

TEST(ShopRoads, AMalformedBookingChangesNothingSaved) {
    // The three replies lack, in turn, the transaction id, readable JSON and the bank. The last
    // names tx-A correctly, yet the entry stays: a booking counts whole or not at all.
    const std::vector<ParameterTable> replies{
        {{35, Value(R"({"Store":"GooglePlay","ProductId":"coin_small"})")},
         {39, Value(bankJson(1, 1))}},
        {{35, Value("{broken")}, {39, Value(bankJson(1, 1))}},
        {{35, Value(json::write(storeItem("tx-A")))}},
    };
    for (const auto& table : replies) {
        ShopRoad t;
        t.prefs->purchases = {storeItem("tx-A")};
        t.ready();
        t.events.clear();
        t.d().dispatch(ioc::keyOf(Op::InternalPurchase), reply(52, table));
        EXPECT_EQ(t.events, (Strings{"state=internal_purchase_error",
                                     msg(std::string(InternalPurchaseHandler::UNREADABLE)),
                                     "state=shop_ready"}));
        EXPECT_EQ(t.prefs->purchases.size(), 1u);
        EXPECT_EQ(t.bank->updates, 0);
    }
}

TEST(ShopRoads, AGiftIsPassedOnInARestingOrPurchaseStateOnly) {
    ShopRoad t(Platform::LinuxPlayer);
    // Only started: the shop is still in product, waiting for the catalogue, so the gift below is
    // not announced.
    t.start();
    t.d().dispatch(ioc::keyOf(protocol::LobbyEventCode::PlayGift),
                   pushed(211, {{35, Value(R"({"ProductKey":"gift_rose"})")}}));
    EXPECT_EQ(std::count(t.events.begin(), t.events.end(), "SHOW_GLOBAL_GIFT"), 0);
    t.answerCatalogue();
    t.machine()->PurchaseInitialize(buy("gem_100"));
    t.events.clear();
    t.d().dispatch(ioc::keyOf(protocol::LobbyEventCode::PlayGift),
                   pushed(211, {{35, Value(R"({"ProductKey":"gift_rose"})")}}));
    // The single entry also rules out a state change: the gift passes by while the purchase goes
    // on.
    EXPECT_EQ(t.events, Strings{"SHOW_GLOBAL_GIFT"});
    EXPECT_EQ(t.state(), S::internal_purchase);
}

}  // namespace
}  // namespace quorva::economy::testing
