#pragma once

#include <optional>

#include "common/crosscontext/ProfileEvents.h"
#include "protocol/shared/BankItem.h"
#include "protocol/shared/ItemCodes.h"

namespace quorva::economy {

// The purchase of `gift` for the gift shop's recipient in the shop's own
// store, the recipient written into the receipt; none without a recipient.
std::optional<protocol::PurchaseItem> GiftPurchase(
    const std::optional<common::GiftUserItem>& target, const protocol::ProductItem& gift,
    protocol::RecipientTypeCode type);

}  // namespace quorva::economy
