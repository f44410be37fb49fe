/*
 * Checks the product list: how whole catalogues and single products enter it, and how it is
 * searched by key and category. The tests fill a model through ADD and compare the resulting keys
 * in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/shop/ShopModel.h"
#include "platform/ioc/EventDispatcher.h"

namespace quorva::economy {
namespace {

protocol::ProductItem item(std::string key, std::string cat, std::string title = {}) {
    protocol::ProductItem p;
    p.Key = std::move(key);
    p.Title = std::move(title);
    // Reads p.Key, since the parameter has already been moved from.
    p.Description = "about " + *p.Key;
    p.ProductCatItem = protocol::ProductCatItem{cat, cat};
    return p;
}

std::vector<std::string> keys(const std::vector<protocol::ProductItem>& list) {
    std::vector<std::string> out;
    for (const auto& p : list) {
        out.push_back(*p.Key);
    }
    return out;
}

TEST(ShopModel, AWholeCatalogueReplacesTheOldKeepingTheFirstOfEqualKeysAndIsAnnounced) {
    ShopModel model;
    model.Dispatcher = std::make_shared<ioc::EventDispatcher>();
    int announced = 0;
    model.Dispatcher->addListener("shop_list_update", [&] { ++announced; });
    model.ADD(std::vector{item("a", "coin"), item("b", "gem")});
    // The second list replaces a and b. Of the two "c" items the first wins, so the list is c, d
    // and the title "first".
    model.ADD(
        std::vector{item("c", "coin", "first"), item("d", "gem"), item("c", "gem", "second")});
    EXPECT_EQ(keys(model.ProductList()), (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(model.GetProductItemByKey("c")->Title, "first");
    EXPECT_EQ(announced, 2);
    // A single product joins the list instead of replacing it; "d" is already there and adds no
    // second entry, while "e" goes to the end.
    model.ADD(item("d", "coin"));
    model.ADD(item("e", "coin"));
    EXPECT_EQ(keys(model.ProductList()), (std::vector<std::string>{"c", "d", "e"}));
    EXPECT_EQ(announced, 2) << "one product is not announced";
}

TEST(ShopModel, LookUpsAreExactAndCategoriesCompareLowerCased) {
    ShopModel model;
    model.ADD(std::vector{item("rose", "room_gift"), item("Cake", "Room_Gift"),
                          item("coin1", "coin"), item("gem1", "gem"), item("coin2", "coin")});
    // Only the asked category is lowered: "Room_Gift" becomes "room_gift" and finds rose, but
    // Cake, stored under "Room_Gift", is left out.
    EXPECT_EQ(keys(model.GetProductListByCat("Room_Gift")), std::vector<std::string>{"rose"});
    EXPECT_EQ(keys(model.GetProductListByCat("Coin")),
              (std::vector<std::string>{"coin1", "coin2"}));
    EXPECT_FALSE(model.GetProductItemByKey("cake"));
    EXPECT_EQ(model.GetProductDescription("gem1"), "about gem1");
    EXPECT_EQ(model.GetProductDescription("missing"), "");
    model.CLEAR();
    EXPECT_TRUE(model.ProductList().empty());
}

}  // namespace
}  // namespace quorva::economy
