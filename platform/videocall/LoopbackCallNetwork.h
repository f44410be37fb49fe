#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/videocall/ICallFactory.h"

namespace quorva::videocall {

class LoopbackCall;

// In-process stand-in for the signalling host and the peers: every call
// listening on an address meets every other one there. No threads, no
// sockets; each call's events wait in its queue until its update(). Scripted
// failures stand in for a broken library, relay or peer.
class LoopbackCallNetwork {
  public:
    LoopbackCallNetwork();

    // Scripts: init fails with `text`; createCall gives none; listening on
    // `address` fails; connections made on `address` fail with `text`.
    void failInit(std::string text) { initFailure_ = std::move(text); }
    void refuseCalls(bool refuse) { refuseCalls_ = refuse; }
    void failListening(const std::string& address) { failListening_[address] = true; }
    void failConnections(const std::string& address, std::string text);
    void setVideoDevices(std::vector<std::string> names) { devices_ = std::move(names); }
    // Ends every connection on `address`: both sides see call ended.
    void endConnections(const std::string& address);

    const std::optional<std::string>& initFailure() const { return initFailure_; }
    bool refusesCalls() const { return refuseCalls_; }
    const std::vector<std::string>& videoDevices() const { return devices_; }

    // Calls alive (not disposed), and those listening on `address`.
    std::size_t liveCalls() const { return calls_.size(); }
    std::vector<const LoopbackCall*> callsOn(const std::string& address) const;

  private:
    friend class LoopbackCall;
    void add(LoopbackCall& call) { calls_.push_back(&call); }
    void remove(LoopbackCall& call);
    void join(LoopbackCall& call);

    std::optional<std::string> initFailure_;
    bool refuseCalls_ = false;
    std::map<std::string, bool> failListening_;
    std::map<std::string, std::string> failConnections_;
    std::vector<std::string> devices_;
    std::vector<LoopbackCall*> calls_;  // not owned: each call removes itself
};

// The factory over a loopback network.
class LoopbackCallFactory final : public ICallFactory {
  public:
    explicit LoopbackCallFactory(std::shared_ptr<LoopbackCallNetwork> network)
        : network_(std::move(network)) {}

    void ensureInit(std::function<void()> onReady,
                    std::function<void(const std::string&)> onFailed) override;
    std::unique_ptr<ICall> createCall(const NetworkConfig& config) override;
    std::vector<std::string> videoDevices() const override { return network_->videoDevices(); }
    bool canSelectVideoDevice() const override { return true; }
    std::string defaultVideoDevice() const override;

  private:
    std::shared_ptr<LoopbackCallNetwork> network_;
    bool ready_ = false;
};

}  // namespace quorva::videocall
