/*
 * Builds the stage for the shop's road tests: JSON for catalogue and bank, purchase items, and a
 * harness that runs the shop module against a scripted store and a recording server. A test starts
 * the module, then plays the server by dispatching replies on the module's own dispatcher;
 * requests pile up in server->sent and announcements in events, both in order. Tests read these
 * two lists and call clear() between steps to look at one step alone.
 */
#pragma once

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/config/RuntimePlatform.h"
#include "common/context/DataItems.h"
#include "economy/shop/IShopStateMachine.h"
#include "economy/shop/ShopContext.h"
#include "economy/shop/handlers/IPaymentLinkOpener.h"
#include "platform/store/ScriptedStore.h"
#include "protocol/shared/ServerCodes.h"
#include "tests/common/rooms/RoomsFixture.h"

namespace quorva::economy::testing {

using common::testing::Logged;
using common::testing::pushed;
using common::testing::reply;
using common::testing::Rooms;
using common::testing::textPushed;
using common::testing::textReply;
using net::ParameterTable;
using net::Value;
using Op = protocol::ClientOperationCode;

// Coin is 64 bits wide because balances such as 4197500000 pass the signed 32-bit limit of
// 2147483647.
inline std::string bankJson(std::int64_t coin, std::int32_t gem) {
    return R"({"UserName":"Me","UserKey":"me","Coin":)" + std::to_string(coin) + R"(,"Gem":)" +
           std::to_string(gem) + "}";
}

inline std::string product(const std::string& key, const std::string& cat, const std::string& cur,
                           const std::string& price) {
    // The price is spliced in without quotes, so "0.99" becomes a JSON number. Nothing is escaped:
    // a key with a quote or backslash would break the document.
    return R"({"Key":")" + key + R"(","Title":")" + key + R"(","Description":"d )" + key +
           R"(","ImageUrl":")" + key + R"(","Price":)" + price + R"(,"ProductCatItem":{"Slug":")" +
           cat + R"("},"CurrencyTypeItem":{"Slug":")" + cur + R"("}})";
}

// Coin and gem packs interleaved, one "Money" slug written with a capital,
// and a gift.
inline std::string catalogue() {
    // Only the exact slug "money" makes a store product, so coin_small and gem_500 are the two the
    // phone store is started with; coin_lucky's "Money" goes the in-game road instead.
    return "[" + product("coin_small", "coin", "money", "0.99") + "," +
           product("gem_100", "gem", "coin", "2500000") + "," +
           product("coin_big", "coin", "gem", "100") + "," +
           product("gem_500", "gem", "money", "4.99") + "," +
           product("coin_lucky", "coin", "Money", "1000000") + "," +
           product("gift_rose", "global_gift", "gem", "5") + "]";
}

inline protocol::PurchaseItem buy(std::string productId) {
    protocol::PurchaseItem item;
    item.ProductId = std::move(productId);
    return item;
}

inline protocol::PurchaseItem storeItem(std::string id, std::string productId = "coin_small") {
    protocol::PurchaseItem item;
    item.Store = std::string("GooglePlay");
    item.ProductId = productId;
    item.TransactionId = id;
    // The receipt is derived from the two ids, so equal arguments give equal items and a resent
    // purchase can be compared with a freshly built one as JSON.
    item.Receipt = store::ScriptedStore::ReceiptFor(id, productId);
    return item;
}

// The running platform for the life of the guard.
struct PlatformAs {
    // The initializer runs before the constructor's body, so it holds the old platform, which the
    // destructor puts back.
    common::RuntimePlatform before = common::currentPlatform();
    explicit PlatformAs(common::RuntimePlatform platform) { common::setCurrentPlatform(platform); }
    ~PlatformAs() { common::setCurrentPlatform(before); }
};

// Notes the links it is asked to open.
struct RecordingOpener : IPaymentLinkOpener {
    std::vector<std::string> page;
    std::vector<std::string> browser;
    void OpenInPage(const std::string& url) override { page.push_back(url); }
    bool OpenInBrowser(const std::string& url) override {
        browser.push_back(url);
        return true;
    }
};

// Main with its shared services (the signed-in user "me", the bank), a
// scripted store and a recording opener, and the shop module on the given
// platform, not yet started. `events` notes what the module dispatches as its
// listeners hear it: "state=<state>" for a state change, "<name>=<text>" for
// a message.
struct ShopRoad : Rooms {
    // First of the members, so the platform is switched before the constructor's body adds the
    // module and put back after the store and opener pointers are gone.
    PlatformAs platform;
    std::shared_ptr<store::ScriptedStore> store;
    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
    common::ModuleContextView* view = nullptr;
    std::vector<std::string> events;

    explicit ShopRoad(common::RuntimePlatform on = common::RuntimePlatform::Android,
                      std::filesystem::path storeFile = {})
        : platform(on), store(std::make_shared<store::ScriptedStore>(std::move(storeFile))) {
        // Store and opener are bound across contexts before the module is added, so they are in
        // place for whatever it resolves while being built.
        auto& in = s.main.Context()->injector();
        in.bindCrossContextValue<store::IStore>(store);
        in.bindCrossContextValue<IPaymentLinkOpener>(opener);
        view = &s.addModule<ShopContextView>("ShopModule", &s.mainObject, 40);
        bank->dispatcher = view->Context()->injector().get<ioc::EventDispatcher>();
        d().addListener("action_state_change", [this](const ioc::Event& e) {
            if (const auto* state = e.dataAs<ShopStates>()) {
                events.push_back("state=" + fsm::describe(*state));
            }
        });
        for (const char* name :
             {"main_message", "quick_message", "SHOW_GLOBAL_GIFT", "bank_update"}) {
            // The listener outlives the loop turn, so it keeps its own copy of the name.
            const std::string key(name);
            d().addListener(key, [this, key](const ioc::Event& e) {
                std::string entry = key;
                // Without a message or text only the name is noted, as for a gift:
                // "SHOW_GLOBAL_GIFT".
                if (const auto* m = e.dataAs<common::MessageItem>()) {
                    entry += "=" + m->Message;
                } else if (auto text = e.text()) {
                    entry += "=" + std::string(*text);
                }
                events.push_back(entry);
            });
        }
    }

    ioc::EventDispatcher& d() { return view->Dispatcher(); }
    // Hides the base's member of the same name, which stays reachable as Rooms::machine.
    std::shared_ptr<IShopStateMachine> machine() { return get<IShopStateMachine>(*view); }
    ShopStates state() { return machine()->States().state(); }
    std::vector<std::uint8_t> codes() const {
        std::vector<std::uint8_t> out;
        for (const auto& r : server->sent) {
            out.push_back(r.code);
        }
        return out;
    }
    // The purchases the requests of 52 carried, in order.
    std::vector<protocol::PurchaseItem> booked() const {
        std::vector<protocol::PurchaseItem> out;
        for (const auto& r : server->sent) {
            if (r.code == 52) {
                // Both dereferences take for granted that a 52 carries decodable JSON in parameter
                // 35.
                out.push_back(*json::decode<protocol::PurchaseItem>(*r.text(35)));
            }
        }
        return out;
    }

    void start() { d().dispatch("module_state_load_asset_success"); }
    void answerCatalogue() {
        d().dispatch(ioc::keyOf(Op::ShopStatus), textReply(50, {{35, catalogue()}}));
    }
    // Started and the catalogue loaded: resting in shop_ready (unless
    // pending purchases are resent).
    void ready() {
        start();
        answerCatalogue();
    }
    // The bank figures are new totals, not amounts to add, and the purchase in 35 tells which
    // saved entry the reply settles.
    void answer52(const protocol::PurchaseItem& booked, std::int64_t coin, std::int32_t gem) {
        d().dispatch(ioc::keyOf(Op::InternalPurchase),
                     textReply(52, {{35, json::write(booked)}, {39, bankJson(coin, gem)}}));
    }
    void refuse(std::uint8_t code, std::string text) {
        d().dispatch(ioc::keyOf(static_cast<Op>(code)), textReply(code, {}, 5, std::move(text)));
    }
    void clear() {
        events.clear();
        server->sent.clear();
    }
};

}  // namespace quorva::economy::testing
