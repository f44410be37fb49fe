/*
 * Keeps the recipient as an optional value that each set replaces whole; setting an empty optional
 * clears it.
 */
#pragma once

#include <optional>

#include "economy/shop/IGiftShopModel.h"

namespace quorva::economy {

// Holds the gift shop's recipient; nothing more.
class GiftShopModel : public IGiftShopModel {
  public:
    const std::optional<common::GiftUserItem>& Target() const override { return target_; }
    void Target(std::optional<common::GiftUserItem> target) override {
        target_ = std::move(target);
    }

  private:
    // Empty until a recipient is first set.
    std::optional<common::GiftUserItem> target_;
};

}  // namespace quorva::economy
