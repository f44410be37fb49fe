#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"
#include "protocol/tienlen/TienLenCodes.h"

// In-game gifts (request 109, event 136).
namespace quorva::protocol::tienlen {

// In a request the client fills only GiftID.
struct TienLenGiftItem {
    tienlen::GiftType GiftType{};
    json::Text GiftID;
    std::int64_t Price = 0;
    bool VipOnly = false;
};

// receivers none: every seated player.
struct UseGiftAction {
    std::optional<TienLenGiftItem> Gift;
    json::Text senderUserKey;
    json::List<std::string> receivers;
    json::Text additionalData;
};

QUORVA_JSON(TienLenGiftItem, GiftType, GiftID, Price, VipOnly)
QUORVA_JSON(UseGiftAction, Gift, senderUserKey, receivers, additionalData)

}  // namespace quorva::protocol::tienlen
