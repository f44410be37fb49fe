#pragma once

#include <cstdint>
#include <vector>

#include "platform/json/Json.h"

// The progressive jackpot.
namespace quorva::protocol::texas {

// A past winner; it declares no fields, so its objects read as empty entries.
struct TexasProgressiveUserItem {};

struct TexasProgressiveItem {
    std::int64_t Prize = 0;
    json::Text LastWinName;
    json::List<TexasProgressiveUserItem> ListWinners = std::vector<TexasProgressiveUserItem>{};
};

QUORVA_JSON(TexasProgressiveUserItem)
QUORVA_JSON(TexasProgressiveItem, Prize, LastWinName, ListWinners)

}  // namespace quorva::protocol::texas
