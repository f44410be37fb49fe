#pragma once

#include <cstdint>
#include <string>

namespace quorva::common {

// An emoticon set as the emoticon model holds it.
struct GiftCategory {
    std::string CategoryId;
    std::string CategoryName;
    std::string CategoryImage;
    float CategoryPrice = 0;
    std::int32_t Size = 0;
};

}  // namespace quorva::common
