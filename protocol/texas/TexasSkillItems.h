#pragma once

#include <cstdint>

#include "platform/json/Json.h"

// The peek at another player's face-down card and the shield of an own card.
namespace quorva::protocol::texas {

// cardId is 0 in the request and the revealed card id in the reply.
struct FaceDownCardInfo {
    json::Text playerKey;
    std::int32_t cardId = 0;
};

struct ShieldItem {
    std::int32_t SelectedCard = 0;
};

QUORVA_JSON(FaceDownCardInfo, playerKey, cardId)
QUORVA_JSON(ShieldItem, SelectedCard)

}  // namespace quorva::protocol::texas
