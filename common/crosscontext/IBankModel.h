#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "protocol/shared/BankItem.h"

namespace quorva::common {

// The player's coins and gems, shared by every context. One instance holds
// one item for the whole run; updates change it in place.
class IBankModel {
  public:
    // Data: the held BankItem.
    static constexpr std::string_view BANK_UPDATE = "bank_update";

    virtual ~IBankModel() = default;

    // The held item; always present (empty before the bank is known).
    virtual const std::optional<protocol::BankItem>& BankItem() const = 0;
    // Replaces the held item, without an event.
    virtual void BankItem(const protocol::BankItem& bankItem) = 0;
    // Copies the item's balances into the held item and dispatches
    // "bank_update"; none is ignored.
    virtual void UpdateItem(const std::optional<protocol::BankItem>& bankItem) = 0;
    void ADD(const std::optional<protocol::BankItem>& bankItem) { UpdateItem(bankItem); }
    // Sets the held coins and dispatches "bank_update".
    virtual void UpdateCredit(std::int64_t credit) = 0;
    // Empties the names and zeroes coins and gems, without an event.
    virtual void CLEAR() = 0;
};

}  // namespace quorva::common
