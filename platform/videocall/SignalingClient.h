#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace quorva::videocall {

// A WebSocket client for the signalling host, driven by poll() on the
// caller's thread: it never blocks and its callbacks run only inside poll().
// "wss" checks the certificate and host (system trust plus `caPem`); "ws"
// is allowed only by the same rule as plain http (loopback host only).
class SignalingClient {
  public:
    struct Options {
        std::string caPem;
        bool plainOnLoopbackOnly = true;
        std::chrono::milliseconds connectTimeout{5000};
        // Above the relay's 64 KiB, which it stamps with the sender.
        std::size_t maxMessageBytes = 80 * 1024;
        // {"type":"ping"} this often keeps a quiet call's connection past
        // the relay's idle limit.
        std::chrono::milliseconds keepAlive{10000};
    };

    explicit SignalingClient(Options options);
    ~SignalingClient();
    SignalingClient(const SignalingClient&) = delete;
    SignalingClient& operator=(const SignalingClient&) = delete;

    // Starts connecting; false (with the reason) for an address refused
    // before any connection. Later failures arrive through onClosed.
    bool connect(const std::string& url, std::string* error);
    void send(std::string text);
    void poll();
    // Ends the connection; no callback runs afterwards.
    void close();
    bool isOpen() const;

    std::function<void()> onOpen;
    std::function<void(const std::string& text)> onMessage;
    std::function<void(const std::string& reason)> onClosed;

    struct Impl;

  private:
    Options options_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace quorva::videocall
