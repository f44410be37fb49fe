/*
 * Stores who receives a give, how much and of which type, as independent values without checks.
 * Setting a new target leaves the amount and type of the previous give in place, so set those as
 * well.
 */
#pragma once

#include "economy/bank/IBankGiveModel.h"

namespace quorva::economy {

// The give dialog's target, a singleton of the bank context.
class BankGiveModel : public IBankGiveModel {
  public:
    // Empty until the first Target call, and no setter empties it again; check for a value before
    // reading it.
    const std::optional<protocol::UserItem>& Target() const override { return target_; }
    void Target(protocol::UserItem target) override { target_ = std::move(target); }
    std::int64_t GiveAmount() const override { return giveAmount_; }
    void GiveAmount(std::int64_t amount) override { giveAmount_ = amount; }
    std::int32_t Type() const override { return type_; }
    void Type(std::int32_t type) override { type_ = type; }

  private:
    std::optional<protocol::UserItem> target_;
    std::int64_t giveAmount_ = 0;
    std::int32_t type_ = 0;
};

}  // namespace quorva::economy
