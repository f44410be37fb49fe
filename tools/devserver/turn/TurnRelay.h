#pragma once

#include <sys/types.h>
#include <filesystem>
#include <string>

namespace quorva::devserver {

// The local TURN relay: the system's coturn on 127.0.0.1 and a free port,
// shared-secret credentials with a secret made fresh per run, relay ports
// from a narrow range, no TLS, no CLI. Ended by its pid; its log, pid file and
// database live in a temporary folder removed when it stops.
class TurnRelay {
  public:
    TurnRelay() = default;
    ~TurnRelay();
    TurnRelay(const TurnRelay&) = delete;
    TurnRelay& operator=(const TurnRelay&) = delete;

    static bool installed();
    // Stops every relay of this process still running (for an exit that skips
    // the destructors).
    static void stopAll();
    // Removes the folders of relays whose process is gone (a run that was
    // killed); the number removed.
    static int removeStale();
    // False (with the reason) when coturn is missing or does not listen.
    bool start(std::string* error = nullptr);
    // start() in two steps: launch() starts coturn (its address and secret
    // are known from then on), listening() waits until it accepts
    // on TCP and answers on UDP.
    bool launch(std::string* error = nullptr);
    bool listening(std::string* error = nullptr);
    void stop();

    // "127.0.0.1:<port>", as the configuration's TurnUrl.
    std::string hostPort() const { return "127.0.0.1:" + std::to_string(port_); }
    const std::string& secret() const { return secret_; }
    bool running() const { return pid_ > 0; }
    // The last lines of coturn's log, for a test that failed to get through.
    std::string logTail(std::size_t lines = 40) const;

  private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::string secret_;
    std::filesystem::path dir_;
};

}  // namespace quorva::devserver
