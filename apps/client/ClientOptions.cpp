#include "apps/client/ClientOptions.h"

#include <cstdlib>
#include <functional>
#include <map>

namespace quorva::client {
namespace {

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::string(xdg) + "/quorva-client";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.local/share/quorva-client";
    }
    return ".quorva-client";
}

bool isHostPort(const std::string& text) {
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) {
        return false;
    }
    for (std::size_t i = colon + 1; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    const long port = std::strtol(text.c_str() + colon + 1, nullptr, 10);
    return port > 0 && port < 65536;
}

}  // namespace

const char* ClientOptions::Usage() {
    return "usage: quorva_client [--headless] [--config-host HOST:PORT] [--scenario FILE]\n"
           "                     [--screenshot FILE.png] [--data DIR]\n";
}

std::optional<ClientOptions> ClientOptions::Parse(const std::vector<std::string>& args,
                                                  std::string& error) {
    ClientOptions options;
    options.scenario = QUORVA_CLIENT_SCENARIO;
    options.dataDir = defaultDataDir();
    using Setter = std::function<bool(const std::string&)>;
    const std::map<std::string, Setter> valued{
        {"--config-host",
         [&](const std::string& v) { return isHostPort(v) && (options.configHost = v, true); }},
        {"--scenario", [&](const std::string& v) { return (options.scenario = v, true); }},
        {"--screenshot", [&](const std::string& v) { return (options.screenshot = v, true); }},
        {"--data", [&](const std::string& v) { return (options.dataDir = v, true); }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        const auto it = valued.find(arg);
        if (it == valued.end()) {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        if (!it->second(args[++i])) {
            error = "bad value for " + arg + ": " + args[i];
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace quorva::client
