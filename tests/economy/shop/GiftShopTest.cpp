/*
 * Checks the gift shop from list item to purchase. The description tags choose the item template,
 * GiftItemVO fills in price, currency icon and tap action, and GiftListMedaitor::Buy turns the
 * product and the shop's current target into a purchase for the shop machine. The target is shared
 * state held by IGiftShopModel: it has to be set before buying, and without it no purchase is
 * made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/shop/IGiftShopModel.h"
#include "economy/shop/gifts/GiftPurchase.h"
#include "economy/shop/gifts/views/GiftItemVO.h"
#include "economy/shop/gifts/views/GiftListMedaitor.h"
#include "economy/shop/gifts/views/GiftListView.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "tests/economy/shop/ShopFixture.h"

namespace quorva::economy::testing {
namespace {

using Cat = protocol::ProductCatCode;
using Type = protocol::RecipientTypeCode;

// Position in the text decides, not a ranking of the tags: "itemnone itembig" gives the
// no-animation template although itembig is also there. Show tags do not count, and a description
// without an item tag yields an empty name.
TEST(GiftShop, TheItemTemplateFollowsTheFirstItemTagOfTheDescription) {
    const std::pair<const char*, std::string_view> rows[] = {
        {"itemnone itembig showbig", GiftListView::NoneAnimationItemPrefab},
        {"itemsmall itembig", GiftListView::FullScreenGiftItemPrefab},
        {"showsmall itemsmall", GiftListView::ThrowGiftItemPrefab},
        {"showbig showsmall x2", ""},
        {"", ""},
    };
    for (const auto& [description, expected] : rows) {
        EXPECT_EQ(GiftListView::TemplateFor(description), expected) << description;
    }
}

// One item on a scene: its price, icons and one button.
struct Item {
    // Declared before scene, which takes the clock when it is constructed; members are built in
    // declaration order.
    engine::ManualClock clock;
    engine::Scene scene{clock};
    GiftItemVO* vo = nullptr;
    ui::Button* send = nullptr;
    ui::Text* money = nullptr;
    engine::GameObject* coin = nullptr;
    engine::GameObject* gem = nullptr;

    Item() {
        auto& root = scene.createObject("ThrowGiftItemPrefab");
        send = &scene.createObject("BtnSend", &root).addComponent<ui::Button>();
        money = &scene.createObject("TxtMoney", &root).addComponent<ui::Text>();
        coin = &scene.createObject("ObjCoin", &root);
        gem = &scene.createObject("ObjGem", &root);
        vo = &root.addComponent<GiftItemVO>();
        // The references are wired by hand and must be complete before a test calls SetData or
        // SetAction.
        vo->BtnSend = send;
        vo->TxtMoney = money;
        vo->ObjCoin = coin;
        vo->ObjGem = gem;
    }
};

// Builds the smallest product an item needs: a fixed key, a price and a currency slug. The key
// "rose" is what the purchase test expects back as the product id.
protocol::ProductItem priced(double price, const char* currency) {
    protocol::ProductItem p;
    p.Key = std::string("rose");
    p.Price = price;
    p.CurrencyTypeItem = protocol::CurrencyTypeItem{std::string(currency), std::nullopt};
    return p;
}

TEST(GiftShop, AnItemShowsItsShortPriceWithTheCoinOrGemIcon) {
    struct Row {
        double price;
        const char* currency;
        const char* shown;
        bool gem;
    };
    // Thousands shorten to "k" without a needless decimal, so 1000 reads "1k" and 1500 "1.5k".
    // Fractions are cut, not rounded: 250.9 shows as "250". A currency that is neither coin nor
    // gem falls back to the coin icon.
    for (const Row& row : {Row{1500, "coin", "1.5k", false}, Row{1000, "coin", "1k", false},
                           Row{250.9, "coin", "250", false}, Row{2, "gem", "2", true},
                           Row{3, "money", "3", false}}) {
        Item t;
        t.vo->SetData(priced(row.price, row.currency), std::shared_ptr<const anim::SkeletonData>());
        EXPECT_EQ(t.money->text(), row.shown);
        EXPECT_EQ(t.gem->activeSelf(), row.gem);
        // Exactly one of the two icons is active, so SetData has to switch one off as well as the
        // other on.
        EXPECT_EQ(t.coin->activeSelf(), !row.gem);
    }
}

TEST(GiftShop, AReusedItemRunsOnlyItsCurrentActionOncePerTap) {
    Item t;
    std::vector<int> ran;
    for (int i = 0; i < 25; ++i) {  // scrolled past again and again
        t.vo->SetData(priced(10, "coin"), std::shared_ptr<const anim::SkeletonData>());
        // Capturing i by value gives each binding its own number, so the result shows which
        // binding ran.
        t.vo->SetAction([&ran, i] { ran.push_back(i); }, nullptr, nullptr);
    }
    t.send->press();
    // One tap gives one entry, from the last of the 25 bindings. If SetAction added listeners
    // instead of replacing them, this tap would run all 25, and in the shop that would mean
    // repeated purchases.
    EXPECT_EQ(ran, std::vector<int>{24});
    // Disabling blocks the tap while the action stays bound, so the list keeps its single entry.
    t.vo->SetEnabled(false);
    t.send->press();
    EXPECT_EQ(ran, std::vector<int>{24});
}

TEST(GiftShop, EachListBuysForTheRecipientInTheShopsStoreAndNeverWithoutOne) {
    ShopRoad t(common::RuntimePlatform::LinuxPlayer);
    t.ready();
    auto giftShop = t.get<IGiftShopModel>(*t.view);
    const auto rose = priced(5, "gem");
    t.clear();
    // No target has been set yet, so Buy must stop before it reaches the machine: nothing is
    // booked and the state does not move.
    GiftListMedaitor::Buy(*t.machine(), *giftShop, rose, Type::All);
    EXPECT_TRUE(t.booked().empty());
    EXPECT_EQ(t.state(), ShopStates::shop_ready);

    common::GiftUserItem bao;
    bao.UserKey = std::string("bao");
    bao.UserName = std::string("Bao");
    bao.AvatarKey = std::string("http://img/bao.png");
    giftShop->Target(bao);
    for (const auto& [type, name] :
         {std::pair{Type::All, "All"}, std::pair{Type::Private, "Private"}}) {
        // Checks the purchase on its own before Buy sends one, once for each recipient type a list
        // can pass.
        const auto item = GiftPurchase(giftShop->Target(), rose, type);
        ASSERT_TRUE(item.has_value());
        EXPECT_EQ(item->ProductId, std::string("rose"));
        EXPECT_EQ(item->Store, std::string("QuorvaStore"));
        // The receipt field carries the gift itself as JSON. Who receives it travels there, not in
        // the purchase's own fields, and the recipient type is written as its name, such as
        // "Private".
        const auto receipt = json::decode<protocol::PlayGiftItem>(item->Receipt.value_or(""));
        ASSERT_TRUE(receipt.has_value());
        EXPECT_EQ(receipt->RecipientType, std::string(name));
        EXPECT_EQ(receipt->RecipientId, std::string("bao"));
        EXPECT_EQ(receipt->RecipientName, std::string("Bao"));
        EXPECT_EQ(receipt->RecipientAvatar, std::string("http://img/bao.png"));
        // The client leaves the sender out of the receipt.
        EXPECT_FALSE(receipt->SenderId.has_value());
    }
    GiftListMedaitor::Buy(*t.machine(), *giftShop, rose, Type::Private);
    const auto booked = t.booked();
    ASSERT_EQ(booked.size(), 1u);
    EXPECT_EQ(booked[0].Store, std::string("QuorvaStore"));
    // The first purchase has not finished, so this second tap must not book another; the count
    // stays at one.
    GiftListMedaitor::Buy(*t.machine(), *giftShop, rose, Type::Private);  // while it runs
    EXPECT_EQ(t.booked().size(), 1u);
}

}  // namespace
}  // namespace quorva::economy::testing
