// Reads arbitrary text as a local game server scenario. Nothing may crash; a
// refused scenario says why; an accepted one answers every operation a few
// times (so sequences move on) and builds every reply, part and event.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/devserver/game/Plans.h"
#include "tools/devserver/game/Scenario.h"

namespace {

using namespace quorva;

const net::ParameterTable& request() {
    static const net::ParameterTable table = [] {
        net::ParameterTable t;
        t.set(0, net::Value("260"));
        t.set(31, net::Value(std::int32_t{7}));
        t.set(42, net::Value("MainModule"));
        t.set(64, net::Value(net::ValueArray{net::Value(true), net::Value()}));
        return t;
    }();
    return table;
}

void buildAll(const std::vector<devserver::EventPlan>& events) {
    for (const auto& event : events) {
        (void)devserver::build(event.parameters, request());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto scenario = devserver::Scenario::parse(text, error);
    if (!scenario) {
        if (error.empty()) {
            std::fprintf(stderr, "refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    buildAll(scenario->onConnect());
    for (int round = 0; round < 3; ++round) {
        for (int code = 0; code < 256; ++code) {
            const auto* plan = scenario->replyFor(static_cast<std::uint8_t>(code), request());
            if (plan == nullptr) {
                continue;
            }
            (void)devserver::build(plan->parameters, request());
            for (const auto& part : plan->parts) {
                (void)devserver::build(part.parameters, request());
            }
            buildAll(plan->events);
        }
    }
    return 0;
}
