#pragma once

#include <cstdint>
#include <vector>

namespace quorva::games::texas {

// A deal from seat StartDealCardIndex to the client seats in ListPlaying.
struct DealCardData {
    std::int32_t StartDealCardIndex = 0;
    std::vector<std::int32_t> ListPlaying;
};

}  // namespace quorva::games::texas
