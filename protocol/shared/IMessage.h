#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "protocol/shared/CodeTable.h"

namespace quorva::net {
class Value;
class ParameterTable;
}  // namespace quorva::net

namespace quorva::protocol {

#define QUORVA_MESSAGE_TYPE(X) \
    X(Request, 1)              \
    X(Response, 2)             \
    X(Async, 4)
QUORVA_CODE_TABLE(MessageType, std::int32_t, QUORVA_MESSAGE_TYPE)

// The parameter table an envelope refers to. Envelopes share it rather than
// copy it, so a change made in place before routing is what the receiver
// reads.
using SharedParameters = std::shared_ptr<net::ParameterTable>;

// The table itself, or a fresh empty one for null.
SharedParameters parametersOrEmpty(SharedParameters parameters);

// The common interface of requests, responses and events.
class IMessage {
  public:
    virtual ~IMessage() = default;

    virtual MessageType Type() const = 0;
    // Operation code (request, response) or event code (event).
    virtual std::uint8_t Code() const = 0;
    // The server kind the message belongs to (a ServerTypeCode number), or none.
    virtual std::optional<std::int32_t> SubCode() const = 0;
    // Never null; never replaced after construction.
    virtual const SharedParameters& Parameters() const = 0;
};

}  // namespace quorva::protocol
