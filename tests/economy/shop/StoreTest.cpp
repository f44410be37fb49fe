/*
 * Checks two stand-alone stores and the rule for payment links. Heard turns the listener's
 * callbacks into lines of text, and the tests compare those lines after driving a store by hand.
 * The scripted store answers only when told to finish, and it keeps its purchases in a file that a
 * second store can take up.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "economy/shop/handlers/IPaymentLinkOpener.h"
#include "platform/store/DesktopStore.h"
#include "platform/store/ScriptedStore.h"
#include "tests/support/Poll.h"

namespace quorva::economy {
namespace {

// One callback gives one line, so comparing the vector checks the content, the number and the
// order of the calls together.
struct Heard : store::IStoreListener {
    std::vector<std::string> lines;
    void OnInitialized() override { lines.push_back("initialized"); }
    void OnInitializeFailed(store::InitializationFailureReason r) override {
        lines.push_back("init failed " + std::string(store::reasonName(r)));
    }
    void ProcessPurchase(const store::PurchasedProduct& p) override {
        lines.push_back("purchased " + p.productId + " " + p.transactionId + " " + p.receipt);
    }
    void OnPurchaseFailed(const std::string& id, store::PurchaseFailureReason r) override {
        lines.push_back("failed " + id + " " + std::string(store::reasonName(r)));
    }
};

TEST(Store, TheDesktopHasNoPhoneStore) {
    auto heard = std::make_shared<Heard>();
    store::DesktopStore desktop;
    desktop.Initialize({"coin_small"}, heard);
    desktop.Purchase("coin_small");
    EXPECT_EQ(heard->lines, (std::vector<std::string>{"init failed PurchasingUnavailable",
                                                      "failed coin_small PurchasingUnavailable"}));
    EXPECT_FALSE(desktop.FindProduct("coin_small"));
}

// A finished purchase never confirmed outlives the process that bought it:
// the next store on the same file hands it over again, with the same
// receipt, and the file never holds a receipt.
TEST(Store, AnUnconfirmedPurchaseIsHandedOverAgainAfterARestart) {
    ::quorva::testing::TempDir dir;
    const auto file = dir.path() / "store.txt";
    auto heard = std::make_shared<Heard>();
    std::string receipt;
    {
        store::ScriptedStore first(file);
        first.Initialize({"coin_small", "gem_500"}, heard);
        EXPECT_FALSE(first.FindProduct("coin_small")) << "not before it started";
        // The store holds its answer back until this call; before it even a listed product is not
        // found.
        first.finishInitialize();
        EXPECT_TRUE(first.FindProduct("coin_small")->availableToPurchase);
        // It was not in the list given to Initialize, so it stays unknown after the start.
        EXPECT_FALSE(first.FindProduct("coin_big"));
        first.Purchase("coin_small");
        first.finishPurchase();
        first.Purchase("gem_500");
        first.finishPurchase();
        // The ids count up with the purchases: coin_small got 1 and gem_500 got 2. Confirming the
        // second leaves only coin_small waiting.
        first.Confirm("scripted-tx-2");
        // The receipt follows from the transaction id and the product, so the expected text can be
        // built here without being kept in the file.
        receipt = store::ScriptedStore::ReceiptFor("scripted-tx-1", "coin_small");
    }
    std::ifstream in(file);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept.find("receipt"), std::string::npos) << kept;
    // Both stores report to the same listener, so the lines of the first run have to go.
    heard->lines.clear();
    store::ScriptedStore second(file);
    second.Initialize({"coin_small"}, heard);
    second.finishInitialize();
    // The waiting purchase arrives before "initialized", and the confirmed gem_500 does not come
    // again.
    EXPECT_EQ(heard->lines, (std::vector<std::string>{
                                "purchased coin_small scripted-tx-1 " + receipt, "initialized"}));
    second.Purchase("coin_small");
    second.finishPurchase();
    // rfind with position 0 asks whether the line starts with this text; the receipt after it is
    // left open. The number is 3 because both earlier ids count, even the confirmed one.
    EXPECT_EQ(heard->lines.back().rfind("purchased coin_small scripted-tx-3 ", 0), 0u)
        << "transaction ids are not reused";
}

TEST(PaymentLink, OnlyHttpsOrTheLoopbackPageOpens) {
    const std::vector<std::pair<std::string, bool>> rows{
        {"https://pay.example/approve?token=1", true},
        {"http://127.0.0.1:41234/payment", true},
        {"http://localhost/payment", true},
        {"http://[::1]:80/payment", true},
        {"http://pay.example/approve", false},
        {"http://127.0.0.1.evil.example/payment", false},
        {"http://127.0.0.1@evil.example/payment", false},
        {"http://127.0.0.1:80@evil.example/payment", false},
        {"https://", false},
        {"https://pay.example/a b", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
    };
    for (const auto& [url, openable] : rows) {
        EXPECT_EQ(IPaymentLinkOpener::IsOpenable(url), openable) << url;
    }
}

}  // namespace
}  // namespace quorva::economy
