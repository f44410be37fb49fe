#pragma once

#include <cstdint>
#include <vector>

namespace quorva::net {

// Raw bytes: a parameter value, a frame, a key.
using Bytes = std::vector<std::uint8_t>;

}  // namespace quorva::net
