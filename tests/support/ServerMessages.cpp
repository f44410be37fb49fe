/*
 * Wraps the given table in a new shared table and builds a reply or event around it, so each call
 * makes a table of its own. The optional second constructor argument is left empty.
 */
#include "tests/support/ServerMessages.h"

#include <memory>
#include <optional>
#include <utility>

#include "platform/net/Value.h"

namespace quorva::testing {

protocol::SharedParameters params(net::ParameterTable table) {
    return std::make_shared<net::ParameterTable>(std::move(table));
}

protocol::Response reply(std::uint8_t code, net::ParameterTable table, std::int16_t rc,
                         std::string debug) {
    return protocol::Response(code, std::nullopt, params(std::move(table)), debug, rc);
}

protocol::Event pushed(std::uint8_t code, net::ParameterTable table) {
    return protocol::Event(code, std::nullopt, params(std::move(table)));
}

}  // namespace quorva::testing
