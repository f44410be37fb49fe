#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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

// A table of text values only, the form most replies take; a test building
// one this way needs no value types.
using Texts = std::vector<std::pair<std::uint8_t, std::string>>;
protocol::Response textReply(std::uint8_t code, const Texts& texts, std::int16_t rc = 0,
                             std::string debug = {});
protocol::Event textPushed(std::uint8_t code, const Texts& texts);

}  // namespace quorva::testing
