#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva::net {
class ParameterTable;
}

namespace quorva::devserver {

struct EventPlan;
struct ReplyPlan;

// What the local game server answers, read from a JSON scenario file. The
// plans themselves (tools/devserver/game/Plans.h) stay out of this header.
class Scenario {
  public:
    static std::optional<Scenario> parse(std::string_view json, std::string& error);
    static std::optional<Scenario> load(const std::string& path, std::string& error);

    Scenario(Scenario&&) noexcept;
    Scenario& operator=(Scenario&&) noexcept;
    ~Scenario();

    // The application name clients must give; empty accepts any.
    const std::string& application() const;
    const std::vector<EventPlan>& onConnect() const;
    // The key whose value a client sent (its login) is added to that
    // client's later requests that lack it; none: nothing is kept.
    const std::optional<std::uint8_t>& session() const;
    // The plan answering this request of an operation; none means no reply.
    // A sequence moves on with each request it answers.
    const ReplyPlan* replyFor(std::uint8_t code);
    const ReplyPlan* replyFor(std::uint8_t code, const net::ParameterTable& request);

  private:
    struct Plans;
    Scenario();
    std::unique_ptr<Plans> plans_;
};

}  // namespace quorva::devserver
