#pragma once

#include "platform/net/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quorva::net {

// A received table is shared: whoever wraps a reply or an event keeps the same
// map and sees changes made to it before routing.
using SharedTable = std::shared_ptr<ParameterTable>;

struct OperationRequest {
    std::uint8_t code = 0;
    ParameterTable parameters;

    friend bool operator==(const OperationRequest&, const OperationRequest&) = default;
};

struct OperationResponse {
    std::uint8_t code = 0;
    std::int16_t returnCode = 0;
    std::optional<std::string> debugMessage;
    SharedTable parameters = std::make_shared<ParameterTable>();

    friend bool operator==(const OperationResponse& a, const OperationResponse& b) {
        return a.code == b.code && a.returnCode == b.returnCode &&
               a.debugMessage == b.debugMessage && *a.parameters == *b.parameters;
    }
};

struct EventData {
    std::uint8_t code = 0;
    SharedTable parameters = std::make_shared<ParameterTable>();

    friend bool operator==(const EventData& a, const EventData& b) {
        return a.code == b.code && *a.parameters == *b.parameters;
    }
};

}  // namespace quorva::net
