#pragma once

#include <cstdint>
#include <optional>

#include "protocol/shared/UserItem.h"

namespace quorva::economy {

// Who the give dialog gives to. GiveAmount and Type are held and never used.
class IBankGiveModel {
  public:
    virtual ~IBankGiveModel() = default;

    virtual const std::optional<protocol::UserItem>& Target() const = 0;
    virtual void Target(protocol::UserItem target) = 0;
    virtual std::int64_t GiveAmount() const = 0;
    virtual void GiveAmount(std::int64_t amount) = 0;
    virtual std::int32_t Type() const = 0;
    virtual void Type(std::int32_t type) = 0;
};

}  // namespace quorva::economy
