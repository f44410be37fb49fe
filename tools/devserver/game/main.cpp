// Runs the local game server until interrupted:
//   quorva_devserver_game --scenario FILE [--port N] [--key FILE]
#include "platform/log/Log.h"
#include "platform/net/Dump.h"
#include "tools/devserver/game/GameServer.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

namespace {

// The handler does nothing but set this flag, because a signal can interrupt almost any code;
// volatile makes the loop in main read it afresh on each pass.
volatile std::sig_atomic_t stop = 0;

void onSignal(int) {
    stop = 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> args{{"--port", "0"}};
    for (int i = 1; i + 1 < argc; i += 2) {
        args[argv[i]] = argv[i + 1];
    }
    // Options come in name and value pairs, so a well-formed line gives an odd argc: "--scenario
    // a.json" makes 3 with the program name. An even argc means a name without its value.
    if (!args.count("--scenario") || argc % 2 == 0) {
        std::fprintf(stderr, "usage: %s --scenario FILE [--port N] [--key FILE]\n", argv[0]);
        return 2;
    }
    std::string error;
    auto scenario = quorva::devserver::Scenario::load(args["--scenario"], error);
    if (!scenario) {
        std::fprintf(stderr, "scenario: %s\n", error.c_str());
        return 1;
    }
    quorva::devserver::GameServerOptions options;
    int port = std::atoi(args["--port"].c_str());
    if (port < 0 || port > 65535) {
        std::fprintf(stderr, "bad port\n");
        return 2;
    }
    // The range check above must come first, since the cast would turn 65536 into 0.
    options.port = static_cast<std::uint16_t>(port);
    if (args.count("--key")) {
        options.keyFile = args["--key"];
    }
    auto server = quorva::devserver::GameServer::start(std::move(*scenario), options, error);
    if (!server) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::printf("game server on %s, key %s\n", server->address().c_str(),
                server->publicKey().c_str());
    // stdout is usually block-buffered when it goes to a pipe, so without the flush a waiting
    // parent process would not see the address while the loop runs.
    std::fflush(stdout);
    std::size_t logged = 0;
    while (!stop) {
        server->service();
        // The index outlives the pass, so a request printed once is not printed again.
        for (; logged < server->requests().size(); ++logged) {
            const auto& r = server->requests()[logged];
            quorva::log::info("request " + std::to_string(r.code()) + " from client " +
                              std::to_string(r.client) + ": " +
                              quorva::net::toText(r.request().parameters));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return 0;
}
