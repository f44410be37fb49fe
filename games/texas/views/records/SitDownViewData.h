#pragma once

#include <cstdint>
#include <string>

namespace quorva::games::texas {

// Client seat Position filled with a name and avatar; IsMe for the own seat.
struct SitDownViewData {
    std::int32_t Position = 0;
    std::string UserName;
    std::string AvatarKey;
    bool IsMe = false;
};

}  // namespace quorva::games::texas
