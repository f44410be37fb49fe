/*
 * Checks a shop cell at two levels: the price text worked out from a product alone, and a cell in
 * a small scene that is filled with one product after another. The second test reuses one cell for
 * three products, so what a later product leaves untouched shows as well as what it changes. Init
 * comes before SetData and the click there, since it wires the button.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "economy/shop/views/ShopCellView.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"

namespace quorva::economy {
namespace {

protocol::ProductItem priced(std::string currency, double price) {
    protocol::ProductItem p;
    p.Key = "k";
    p.Title = "Pack";
    p.Description = "A pack";
    p.Price = price;
    p.CurrencyTypeItem = protocol::CurrencyTypeItem{currency, currency};
    return p;
}

TEST(ShopCell, ThePriceReadsByCurrency) {
    // Slugs match exactly, so "Money" gets no text at all rather than a default. Coins are
    // shortened, 2500000.75 losing its fraction on the way to 2.5M, while gems are written out in
    // full.
    const std::vector<std::tuple<std::string, double, std::optional<std::string>>> rows{
        {"money", 0.99, "$0.99 USD"},
        {"money", 19.5, "$19.5 USD"},
        {"coin", 2'500'000, "2.5M Coin"},
        {"coin", 2'500'000.75, "2.5M Coin"},
        {"gem", 100, "100 Gem"},
        {"gem", 16'777'217, "16777217 Gem"},  // beyond a float's exact range
        {"Money", 1, std::nullopt},
        {"ruby", 1, std::nullopt},
    };
    for (const auto& [currency, price, text] : rows) {
        EXPECT_EQ(ShopCellView::PriceText(priced(currency, price)), text) << currency << price;
    }
}

// A cell whose button image takes the currency's tint; another currency
// leaves what the previous product set.
TEST(ShopCell, TheButtonTakesTheCurrencysTintAndAnotherCurrencyLeavesIt) {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    auto& root = scene.createObject("ProductItemPrefab");
    auto& cell = root.addComponent<ShopCellView>();
    cell.Image = root.createChild("Picture").addComponent<ui::Image>();
    cell.Title = root.createChild("Title").addComponent<ui::Text>();
    cell.Description = root.createChild("Description").addComponent<ui::Text>();
    cell.Price = root.createChild("Price").addComponent<ui::Text>();
    auto& buy = root.createChild("Buy");
    auto& image = buy.addComponent<ui::Image>();
    cell.clickButton = buy.addComponent<ui::Button>();
    std::vector<std::string> clicked;
    cell.Init();
    cell.Init();  // wired once
    cell.CellClicked = [&](const protocol::ProductItem& p) { clicked.push_back(*p.Title); };

    cell.SetData(priced("money", 0.99), 0, nullptr);
    EXPECT_EQ(image.color().g, ShopCellView::mGreen.g);
    EXPECT_EQ(image.color().r, ShopCellView::mGreen.r);
    cell.SetData(priced("gem", 100), 1, nullptr);
    EXPECT_EQ(image.color().r, ShopCellView::mBlue.r);
    auto other = priced("ruby", 5);
    other.Title = "Other";
    cell.SetData(other, 2, nullptr);
    // The ruby product has no price text, so the gem's "100 Gem" stays beside the new title
    // "Other".
    EXPECT_EQ(cell.Price->text(), "100 Gem");
    EXPECT_EQ(image.color().r, ShopCellView::mBlue.r);
    EXPECT_EQ(cell.Title->text(), "Other");
    // One entry proves two things: the second Init added no second listener, and the click reports
    // the product set last, not "Pack".
    cell.clickButton->onClick();
    EXPECT_EQ(clicked, std::vector<std::string>{"Other"});
}

}  // namespace
}  // namespace quorva::economy
