#pragma once

#include "platform/store/IStore.h"

namespace quorva::store {

// The desktop has no phone store: starting it fails with
// PurchasingUnavailable and nothing can be bought.
class DesktopStore final : public IStore {
  public:
    std::string StoreName() const override { return "GooglePlay"; }
    void Initialize(std::vector<std::string> productIds,
                    std::weak_ptr<IStoreListener> listener) override;
    std::optional<StoreProduct> FindProduct(const std::string&) const override {
        return std::nullopt;
    }
    void Purchase(const std::string& productId) override;
    void Confirm(const std::string&) override {}
    bool Restore(std::function<void(bool)>) override { return false; }

  private:
    std::weak_ptr<IStoreListener> listener_;
};

}  // namespace quorva::store
