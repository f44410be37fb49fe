#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/shared/BankItem.h"

namespace quorva::common {

// The product catalogue, one instance shared by every context: the shop
// lists it, the purchase roads look products up in it and the rooms find gift
// products in it. Only a whole new catalogue is announced.
class IShopModel {
  public:
    // Dispatched, without data, when a whole catalogue replaced the old one.
    static constexpr std::string_view SHOP_LIST_UPDATE = "shop_list_update";
    // Declared; never dispatched.
    static constexpr std::string_view SHOP_ADD = "shop_add";
    static constexpr std::string_view SHOP_REMOVE = "shop_remove";
    static constexpr std::string_view SHOP_UPDATE = "shop_update";

    virtual ~IShopModel() = default;

    virtual const std::vector<protocol::ProductItem>& ProductList() const = 0;
    virtual void ProductList(std::vector<protocol::ProductItem> list) = 0;
    // A slot that nothing fills.
    virtual const std::optional<protocol::ProductItem>& ProductItem() const = 0;
    virtual void ProductItem(std::optional<protocol::ProductItem> item) = 0;
    // Appends unless a product of the same key is held; no event.
    virtual void ADD(const protocol::ProductItem& product) = 0;
    // Replaces the catalogue (the first of equal keys wins) and announces it.
    virtual void ADD(const std::vector<protocol::ProductItem>& products) = 0;
    // Does nothing.
    virtual void REMOVE(const protocol::ProductItem& product) = 0;
    // The first product of that exact key, or none.
    virtual std::optional<protocol::ProductItem> GetProductItemByKey(
        const std::string& productKey) const = 0;
    // That product's description, or the empty text.
    virtual std::string GetProductDescription(const std::string& productKey) const = 0;
    // Every product whose category slug equals `productCat` in lower case, in
    // catalogue order.
    virtual std::vector<protocol::ProductItem> GetProductListByCat(
        const std::string& productCat) const = 0;
    // Empties the catalogue; no event.
    virtual void CLEAR() = 0;
};

}  // namespace quorva::common
