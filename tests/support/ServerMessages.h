#pragma once

#include <cstdint>
#include <string>

#include "protocol/shared/Event.h"
#include "protocol/shared/Response.h"

// Replies and events as the server sends them, each over a table given in
// place. Declared without the value types: a test building a table includes
// platform/net/Value.h.
namespace quorva::testing {

protocol::SharedParameters params(net::ParameterTable table);
protocol::Response reply(std::uint8_t code, net::ParameterTable table, std::int16_t rc = 0,
                         std::string debug = {});
protocol::Event pushed(std::uint8_t code, net::ParameterTable table);

}  // namespace quorva::testing
