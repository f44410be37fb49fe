#pragma once

#include <optional>

#include "protocol/shared/BankItem.h"

namespace quorva::common {

// The player's coins and gems, shared by every context.
class IBankModel {
  public:
    virtual ~IBankModel() = default;

    // The held item; none before the bank is known.
    virtual const std::optional<protocol::BankItem>& BankItem() const = 0;
    // Copies the item's balances into the held item and dispatches
    // "bank_update"; none is ignored.
    virtual void UpdateItem(const std::optional<protocol::BankItem>& bankItem) = 0;
};

}  // namespace quorva::common
