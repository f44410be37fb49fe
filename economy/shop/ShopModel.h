/*
 * Stores the catalogue and one separately held product, and declares the lookups over the list.
 * The two are independent: changing the list doesn't touch the held product. Only the ADD that
 * takes a whole list sends the update event.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/crosscontext/IShopModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::economy {

// The run's one catalogue, bound across contexts. A whole new catalogue
// replaces the old one and is announced as "shop_list_update".
class ShopModel : public common::IShopModel {
  public:
    // tryGet may find no dispatcher; the model then still works but announces nothing.
    void inject(ioc::Injector& injector) { Dispatcher = injector.tryGet<ioc::EventDispatcher>(); }

    // This refers to the live list, which ADD, CLEAR and the setter change; copy it to keep a
    // snapshot.
    const std::vector<protocol::ProductItem>& ProductList() const override { return list_; }
    // Stores the list as given, without the repeated-key check or the announcement that ADD makes.
    void ProductList(std::vector<protocol::ProductItem> list) override { list_ = std::move(list); }
    const std::optional<protocol::ProductItem>& ProductItem() const override { return item_; }
    void ProductItem(std::optional<protocol::ProductItem> item) override {
        item_ = std::move(item);
    }
    void ADD(const protocol::ProductItem& product) override;
    void ADD(const std::vector<protocol::ProductItem>& products) override;
    void REMOVE(const protocol::ProductItem&) override {}
    std::optional<protocol::ProductItem> GetProductItemByKey(
        const std::string& productKey) const override;
    std::string GetProductDescription(const std::string& productKey) const override;
    std::vector<protocol::ProductItem> GetProductListByCat(
        const std::string& productCat) const override;
    void CLEAR() override { list_.clear(); }

    std::shared_ptr<ioc::EventDispatcher> Dispatcher;

  private:
    bool holds(const json::Text& key) const;

    std::vector<protocol::ProductItem> list_;
    // Empty until set.
    std::optional<protocol::ProductItem> item_;
};

}  // namespace quorva::economy
