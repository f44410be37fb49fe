#pragma once

#include "platform/net/StatusCode.h"
#include "platform/net/Value.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The plans a scenario holds: what each operation answers, built from the
// request being answered.
namespace quorva::devserver {

// Builds one parameter value, possibly from the request being answered; none
// leaves the parameter out.
using ValueSpec = std::function<std::optional<net::Value>(const net::ParameterTable& request)>;
using ParameterSpecs = std::vector<std::pair<std::uint8_t, ValueSpec>>;

net::ParameterTable build(const ParameterSpecs& specs, const net::ParameterTable& request);

struct EventPlan {
    std::uint8_t code = 0;
    std::uint32_t delayMs = 0;
    ParameterSpecs parameters;
    // To every connected client instead of the requester.
    bool broadcast = false;
    // Sent only when the client did (or did not) ask this operation since its
    // timeline began (a repeating timeline: since the current round began).
    std::optional<std::uint8_t> ifRequested;
    std::optional<std::uint8_t> unlessRequested;
};

// A reply's event timeline that runs again every everyMs until the client
// asks the operation `until` (leaving the room) or goes.
struct RepeatPlan {
    std::uint32_t everyMs = 0;
    std::uint8_t until = 0;
};

// A further reply of the same operation, sent delayMs after the one before.
struct PartPlan {
    std::uint32_t delayMs = 0;
    std::int16_t returnCode = 0;
    std::optional<std::string> debugMessage;
    ParameterSpecs parameters;
};

struct ReplyPlan {
    std::int16_t returnCode = 0;
    std::optional<std::string> debugMessage;
    ParameterSpecs parameters;
    std::vector<PartPlan> parts;
    std::vector<EventPlan> events;
    std::optional<RepeatPlan> repeat;
    std::optional<net::DisconnectReason> disconnect;
};

struct PlanCase;

// What one operation answers: the first case whose request parameters match,
// else the next plan of its sequence (the last repeating), else its reply.
struct OperationPlan {
    std::vector<PlanCase> cases;
    std::vector<OperationPlan> sequence;
    std::size_t next = 0;  // the sequence's plan for the next request
    ReplyPlan reply;
};

struct PlanCase {
    std::vector<std::pair<std::uint8_t, net::Value>> when;
    OperationPlan plan;
    // Text parameters that must hold these texts (`{"contains": text}` in `when`).
    std::vector<std::pair<std::uint8_t, std::string>> contains;
};

}  // namespace quorva::devserver
