#pragma once

#include <optional>

#include "common/crosscontext/ProfileEvents.h"

namespace quorva::economy {

// The recipient the gift shop sends to; none when it was opened without one.
class IGiftShopModel {
  public:
    virtual ~IGiftShopModel() = default;
    virtual const std::optional<common::GiftUserItem>& Target() const = 0;
    virtual void Target(std::optional<common::GiftUserItem> target) = 0;
};

}  // namespace quorva::economy
