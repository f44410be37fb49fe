#pragma once

#include <cstdint>

namespace quorva::common {

// Stand-in seam until the games' own tables: the player's credit at the
// room's table, as the room's game knows it. A room without one shows 0.
class IStandInTableCredit {
  public:
    virtual ~IStandInTableCredit() = default;
    virtual std::int64_t Credit() const = 0;
};

}  // namespace quorva::common
