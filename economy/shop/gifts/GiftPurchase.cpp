/*
 * Turns a gift and its recipient into an ordinary purchase item, so that a gift can travel the
 * same road as other purchases.
 */
#include "economy/shop/gifts/GiftPurchase.h"

#include <string>

#include "platform/json/Json.h"
#include "protocol/shared/CodeTable.h"

namespace quorva::economy {

std::optional<protocol::PurchaseItem> GiftPurchase(
    const std::optional<common::GiftUserItem>& target, const protocol::ProductItem& gift,
    protocol::RecipientTypeCode type) {
    if (!target) {
        return std::nullopt;
    }
    // Only the recipient fields are filled in here and written as JSON; the product itself travels
    // in ProductId, not in the receipt.
    protocol::PlayGiftItem receipt;
    receipt.RecipientId = target->UserKey;
    receipt.RecipientName = target->UserName;
    receipt.RecipientAvatar = target->AvatarKey;
    receipt.RecipientType = std::string(protocol::codeName(type));
    protocol::PurchaseItem item;
    item.ProductId = gift.Key;
    item.Receipt = json::write(receipt);
    item.Store = std::string(protocol::codeName(protocol::StoreCode::QuorvaStore));
    return item;
}

}  // namespace quorva::economy
