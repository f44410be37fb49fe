/*
 * Renders one product in a reusable list row. SetData stores the product and fills picture, price,
 * tint and texts; a click hands the stored product to CellClicked. Price and tint come from the
 * kLooks row whose slug matches, and PriceText reads the same table, so both give the same price.
 * ImageConfigItem and sprites must be set before SetData, which reads them.
 */
#include "economy/shop/views/ShopCellView.h"

#include <array>
#include <charconv>
#include <string>

#include "common/format/MoneyHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/RichText.h"

namespace quorva::economy {
namespace {

std::string text(const json::Text& value) {
    return value.value_or(std::string());
}

// The shortest plain decimal that reads back as the same double: 0.99, 100.
std::string plain(double value) {
    // Fixed notation of a double needs fewer than 330 characters even at the extremes of its
    // range, so 400 leaves room and the conversion cannot run out of space.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

struct CurrencyLook {
    const char* slug;
    // A plain function pointer, so the lambdas in kLooks cannot capture anything.
    std::string (*price)(double);
    ui::Color tint;
};

const std::array<CurrencyLook, 3> kLooks{{
    {"money", [](double p) { return "$" + plain(p) + " USD"; }, ShopCellView::mGreen},
    {"coin",
     [](double p) {
         // The cast drops the fraction before rounding for display: 1500.9 is formatted as 1500.
         return common::MoneyHelper::ConvertRoundMoney(static_cast<std::int64_t>(p)) + " Coin";
     },
     ShopCellView::mYellow},
    {"gem", [](double p) { return plain(p) + " Gem"; }, ShopCellView::mBlue},
}};

const CurrencyLook* lookOf(const protocol::ProductItem& product) {
    if (!product.CurrencyTypeItem) {
        return nullptr;
    }
    const std::string slug = text(product.CurrencyTypeItem->Slug);
    for (const auto& look : kLooks) {
        if (slug == look.slug) {
            // Points into the static table, so the result stays valid after the return.
            return &look;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> ShopCellView::PriceText(const protocol::ProductItem& product) {
    const auto* look = lookOf(product);
    if (look == nullptr) {
        return std::nullopt;
    }
    return look->price(product.Price);
}

void ShopCellView::Init() {
    if (wired_) {
        return;
    }
    wired_ = true;
    if (auto* button = clickButton.get()) {
        // Reads productItem_ at the time of the click, so one hook serves whichever product the
        // row shows by then.
        button->onClick.add([this] { OnClick(productItem_); });
    }
}

void ShopCellView::SetData(const protocol::ProductItem& productItem, int,
                           std::shared_ptr<common::IAssetBundleModel> assetBundle) {
    AssetBundle = std::move(assetBundle);
    productItem_ = productItem;
    // An ImageUrl of "a.png" gives "shop/shop_a.png".
    const std::string picture = std::string(PICTURE_SHEET) + "shop_" + text(productItem.ImageUrl);
    if (auto* image = Image.get()) {
        // Cleared first, so a reused row does not keep the previous product's picture when the new
        // one cannot be loaded.
        image->setSprite(nullptr);
        const bool held = AssetBundle && AssetBundle->loadImage(picture) != nullptr;
        if (held && sprites) {
            image->setSprite(sprites->sprite(picture));
        }
    }
    if (ImageConfigItem) {
        log::info("ShopCellView:: picture " + text(ImageConfigItem->BaseUrl) + "/shop/" +
                  text(productItem.ImageUrl));
    }
    if (const auto* look = lookOf(productItem)) {
        if (auto* price = Price.get()) {
            price->setText(look->price(productItem.Price));
        }
        if (auto* button = clickButton.get()) {
            if (auto* image = button->gameObject().getComponent<ui::Image>()) {
                image->setColor(look->tint);
            }
        }
    }
    if (auto* title = Title.get()) {
        // Escaped so that markup characters in catalogue text are shown as text and not read as
        // formatting.
        title->setText(ui::escapeRichText(text(productItem.Title)));
    }
    if (auto* description = Description.get()) {
        description->setText(ui::escapeRichText(text(productItem.Description)));
    }
}

void ShopCellView::OnClick(const protocol::ProductItem& productItem) {
    if (CellClicked) {
        CellClicked(productItem);
    }
}

}  // namespace quorva::economy
