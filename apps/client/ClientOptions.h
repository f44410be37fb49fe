#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorva::client {

// The command line of the client program.
struct ClientOptions {
    // host:port of a configuration host; empty: the embedded local servers.
    std::string configHost;
    // Scenario of the embedded game server.
    std::string scenario;
    // No window, no drawing; the failure is printed and the program ends once
    // the road has nowhere to go.
    bool headless = false;
    // Draws off screen and writes the screen to this PNG once the road waits.
    std::string screenshot;
    // Settings, credentials and the pack cache.
    std::string dataDir;

    // None, with the reason in error, for a command line that does not read.
    static std::optional<ClientOptions> Parse(const std::vector<std::string>& args,
                                              std::string& error);
    static const char* Usage();
};

}  // namespace quorva::client
