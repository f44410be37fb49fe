/*
 * Keeps the product list free of repeated keys as products are added, and answers lookups by key
 * and by category with linear searches. Lookups return copies, so a caller's result stays valid
 * when the catalogue is replaced.
 */
#include "economy/shop/ShopModel.h"

#include <algorithm>
#include <cctype>

namespace quorva::economy {

bool ShopModel::holds(const json::Text& key) const {
    return std::any_of(list_.begin(), list_.end(),
                       [&](const protocol::ProductItem& p) { return p.Key == key; });
}

void ShopModel::ADD(const protocol::ProductItem& product) {
    // The first product with a key wins: keys a, b, a leave a and b, and the second a is dropped,
    // not merged.
    if (!holds(product.Key)) {
        list_.push_back(product);
    }
}

void ShopModel::ADD(const std::vector<protocol::ProductItem>& products) {
    list_.clear();
    for (const auto& product : products) {
        ADD(product);
    }
    // Announced after the list is filled, so a listener that reads it at once sees the whole new
    // catalogue, even an empty one.
    if (Dispatcher) {
        Dispatcher->dispatch(SHOP_LIST_UPDATE);
    }
}

std::optional<protocol::ProductItem> ShopModel::GetProductItemByKey(
    const std::string& productKey) const {
    const auto it = std::find_if(list_.begin(), list_.end(), [&](const protocol::ProductItem& p) {
        return p.Key == productKey;
    });
    if (it == list_.end()) {
        return std::nullopt;
    }
    return *it;
}

std::string ShopModel::GetProductDescription(const std::string& productKey) const {
    const auto product = GetProductItemByKey(productKey);
    return product ? product->Description.value_or(std::string()) : std::string();
}

std::vector<protocol::ProductItem> ShopModel::GetProductListByCat(
    const std::string& productCat) const {
    // Only the requested category is lowered; a product's slug is compared as it stands. "Gems"
    // finds products whose slug is "gems", and products without a category are left out.
    std::string slug = productCat;
    std::transform(slug.begin(), slug.end(), slug.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::vector<protocol::ProductItem> out;
    std::copy_if(list_.begin(), list_.end(), std::back_inserter(out),
                 [&](const protocol::ProductItem& p) {
                     return p.ProductCatItem && p.ProductCatItem->Slug == slug;
                 });
    return out;
}

}  // namespace quorva::economy
