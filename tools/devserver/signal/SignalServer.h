#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace quorva::devserver {

struct SignalOptions {
    std::string host = "127.0.0.1";
    unsigned short port = 0;  // 0: a free port
    std::string certPem;
    std::string keyPem;
    std::chrono::milliseconds idle{30000};
    std::size_t maxMessageBytes = 64 * 1024;
    std::size_t maxPeersPerAddress = 16;
    std::size_t maxAddresses = 64;
    // A client that lets this much wait unread is cut off.
    std::size_t maxQueuedBytes = 1024 * 1024;
};

// The local signalling relay: a WebSocket server over TLS that introduces
// the parties of one address to each other and forwards their offers,
// answers and candidates. It never looks inside them. One thread of its
// own; a broken or hostile connection ends alone.
class SignalServer {
  public:
    explicit SignalServer(SignalOptions options);
    ~SignalServer();
    SignalServer(const SignalServer&) = delete;
    SignalServer& operator=(const SignalServer&) = delete;

    bool start(std::string* error = nullptr);
    void stop();
    unsigned short port() const;
    // Open connections (for tests).
    std::size_t connections() const;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace quorva::devserver
