#pragma once

#include <cstdint>

#include "platform/json/Json.h"
#include "protocol/texas/TexasCodes.h"

// In-game gifts: the room's catalogue entries and a sent gift.
namespace quorva::protocol::texas {

struct TexasGiftItem {
    texas::GiftType GiftType{};
    json::Text GiftID;
    std::int64_t Price = 0;
    bool VipOnly = false;
};

// Request of UseGift and payload of GiftInGame. Requests fill only
// Gift.GiftID; no receivers means every seated player.
struct UseGiftAction {
    std::optional<TexasGiftItem> Gift;
    json::Text senderUserKey;
    json::List<std::string> receivers;
    json::Text additionalData;
};

QUORVA_JSON(TexasGiftItem, GiftType, GiftID, Price, VipOnly)
QUORVA_JSON(UseGiftAction, Gift, senderUserKey, receivers, additionalData)

}  // namespace quorva::protocol::texas
