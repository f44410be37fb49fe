// Local configuration host for the run command:
//   quorva_confighost --content DIR --packs DIR [--port N] [--game-host H] [--game-port N]
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/devserver/http/ConfigHost.h"

int main(int argc, char** argv) {
    quorva::devserver::ConfigHostOptions options;
    // A fixed default, unlike the 0 in ConfigHostOptions; --port 0 asks for a free port again.
    options.port = 18080;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--content") {
            options.contentDir = value;
        } else if (key == "--packs") {
            options.packDir = value;
        } else if (key == "--port") {
            options.port = std::stoi(value);
        } else if (key == "--game-host") {
            options.gameHost = value;
        } else if (key == "--game-port") {
            options.gamePort = std::stoi(value);
        } else {
            std::fprintf(stderr, "unknown option %s\n", key.c_str());
            return 2;
        }
    }
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Blocked before start(), so that the threads it creates inherit the mask. SIGINT or SIGTERM
    // then stays pending until sigwait() below takes it, instead of ending the process before
    // host.stop().
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    quorva::devserver::ConfigHost host(options);
    if (!host.start()) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%d\n", options.port);
        return 1;
    }
    std::printf("configuration host on %s\n", host.origin().c_str());
    // Output to a pipe is fully buffered, so without the flush a process waiting for this line
    // would not see it while the host runs.
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
    host.stop();
    return 0;
}
