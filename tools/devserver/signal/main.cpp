// Local signalling relay for the run command:
//   quorva_signalserver --ca-out FILE [--port N]
// Makes a fresh test CA and server certificate, writes the CA to FILE for
// the client to trust, and serves wss on 127.0.0.1 until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/devserver/signal/SignalServer.h"
#include "tools/devserver/signal/TestCertificates.h"

int main(int argc, char** argv) {
    quorva::devserver::SignalOptions options;
    std::string caOut;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--port") {
            options.port = static_cast<unsigned short>(std::stoi(value));
        } else if (key == "--ca-out") {
            caOut = value;
        } else {
            std::fprintf(stderr, "unknown option %s\n", key.c_str());
            return 2;
        }
    }
    if (caOut.empty()) {
        std::fprintf(stderr, "--ca-out FILE is required\n");
        return 2;
    }
    std::string error;
    const auto certificates = quorva::devserver::makeTestCertificates(&error);
    if (certificates.caPem.empty()) {
        std::fprintf(stderr, "no certificates: %s\n", error.c_str());
        return 1;
    }
    std::ofstream(caOut, std::ios::binary | std::ios::trunc) << certificates.caPem;
    options.certPem = certificates.certPem;
    options.keyPem = certificates.keyPem;

    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    quorva::devserver::SignalServer server(options);
    if (!server.start(&error)) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u: %s\n", options.port, error.c_str());
        return 1;
    }
    std::printf("signalling relay on 127.0.0.1:%u\n", server.port());
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
    server.stop();
    return 0;
}
