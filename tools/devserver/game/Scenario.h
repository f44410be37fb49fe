#pragma once

#include "platform/net/StatusCode.h"
#include "platform/net/Value.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
};

struct ReplyPlan {
    std::int16_t returnCode = 0;
    std::optional<std::string> debugMessage;
    ParameterSpecs parameters;
    std::vector<EventPlan> events;
    std::optional<net::DisconnectReason> disconnect;
};

// What the local game server answers, read from a JSON scenario file.
class Scenario {
  public:
    static std::optional<Scenario> parse(std::string_view json, std::string& error);
    static std::optional<Scenario> load(const std::string& path, std::string& error);

    // The application name clients must give; empty accepts any.
    const std::string& application() const { return application_; }
    const std::vector<EventPlan>& onConnect() const { return onConnect_; }
    // The plan for an operation code; none means the request gets no reply.
    const ReplyPlan* replyFor(std::uint8_t code) const;

  private:
    std::string application_;
    std::vector<EventPlan> onConnect_;
    std::map<std::uint8_t, ReplyPlan> replies_;
    std::optional<ReplyPlan> otherwise_;
};

}  // namespace quorva::devserver
