/*
 * Wraps the signalling client so that a test can call it in a blocking style. Callbacks only set
 * flags and fill an inbox; the waiting methods poll the client on the calling thread until a flag
 * or message appears. Nothing is received or written between those calls.
 */
#pragma once

#include <chrono>
#include <deque>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "platform/videocall/SignalingClient.h"

namespace quorva::devserver::testing {

// A signalling client under test: collects what arrives; every wait has a
// deadline.
class SignalPeer {
  public:
    using Json = nlohmann::json;
    static constexpr auto kDeadline = std::chrono::seconds(5);

    explicit SignalPeer(std::string caPem,
                        std::chrono::milliseconds keepAlive = std::chrono::seconds(10))
        : client_(options(std::move(caPem), keepAlive)) {
        // The callbacks capture this, so a peer must stay at one address for its whole life.
        client_.onOpen = [this] { opened_ = true; };
        client_.onMessage = [this](const std::string& text) {
            // Parses without exceptions; bad JSON is queued as a discarded value instead of
            // throwing inside a callback.
            inbox_.push_back(Json::parse(text, nullptr, false));
        };
        client_.onClosed = [this](const std::string& reason) {
            closed_ = true;
            reason_ = reason;
        };
    }

    bool open(const std::string& url) {
        std::string error;
        // A URL refused here fills reason_ but leaves closed_ false; a later failure sets both
        // through onClosed.
        if (!client_.connect(url, &error)) {
            reason_ = error;
            return false;
        }
        return until([this] { return opened_ || closed_; }) && opened_;
    }
    // Sends and gives the client a moment to write (it only runs when polled).
    void send(const Json& message) { sendText(message.dump()); }
    void sendText(std::string text) {
        client_.send(std::move(text));
        // The condition is never true, so this polls for the full 20 ms. Messages arriving
        // meanwhile wait in the inbox.
        until([] { return false; }, std::chrono::milliseconds(20));
    }

    // The next message, or none by the deadline.
    std::optional<Json> next(std::chrono::milliseconds within = kDeadline) {
        if (!until([this] { return !inbox_.empty(); }, within)) {
            return std::nullopt;
        }
        Json message = inbox_.front();
        inbox_.pop_front();
        return message;
    }
    bool join(const std::string& address, const std::string& userKey) {
        send({{"type", "join"}, {"address", address}, {"userKey", userKey}});
        // Takes the oldest queued message as the reply, so call this straight after open. Any
        // other reply is consumed and lost, and id_ stays 0.
        const auto reply = next();
        if (!reply || (*reply)["type"] != "peers") {
            return false;
        }
        id_ = (*reply)["id"].get<int>();
        peers_ = (*reply)["peers"];
        return true;
    }
    bool waitClosed(std::chrono::milliseconds within = kDeadline) {
        return until([this] { return closed_; }, within);
    }

    int id() const { return id_; }
    const Json& peers() const { return peers_; }
    bool closed() const { return closed_; }
    const std::string& reason() const { return reason_; }
    void poll() { client_.poll(); }

  private:
    static videocall::SignalingClient::Options options(std::string caPem,
                                                       std::chrono::milliseconds keepAlive) {
        videocall::SignalingClient::Options made;
        made.caPem = std::move(caPem);
        made.keepAlive = keepAlive;
        return made;
    }
    template <class Done>
    bool until(Done done, std::chrono::milliseconds within = kDeadline) {
        const auto end = std::chrono::steady_clock::now() + within;
        while (!done() && std::chrono::steady_clock::now() < end) {
            client_.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asks once more, so a condition met by the last poll still counts.
        return done();
    }

    videocall::SignalingClient client_;
    std::deque<Json> inbox_;
    bool opened_ = false;
    bool closed_ = false;
    std::string reason_;
    int id_ = 0;
    Json peers_;
};

}  // namespace quorva::devserver::testing
