#pragma once

#include <cstdint>

namespace quorva::net {

// A server host's name for one connected client.
using ClientId = std::uint32_t;

}  // namespace quorva::net
