#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/videocall/CallHandlers.h"
#include "platform/videocall/ICall.h"

namespace quorva::videocall {

class LoopbackCallNetwork;

// A call of the loopback network. A party with video sends one frame per
// update(): its own copy (invalid connection) and one to each peer. Pixels
// are R = counter low byte, G = counter high byte, B = 0x80, A = 0xff.
class LoopbackCall final : public ICall {
  public:
    LoopbackCall(std::shared_ptr<LoopbackCallNetwork> network, NetworkConfig config);
    ~LoopbackCall() override;
    LoopbackCall(const LoopbackCall&) = delete;
    LoopbackCall& operator=(const LoopbackCall&) = delete;

    CallHandlerId addEventHandler(CallEventHandler handler) override;
    void removeEventHandler(CallHandlerId id) override;
    void configure(const MediaConfig& config) override;
    void listen(const std::string& address) override;
    void update() override;
    void setVolume(double volume, ConnectionId connection) override;
    void setMute(bool mute) override { mute_ = mute; }
    bool isMute() const override { return mute_; }
    bool hasAudioTrack(ConnectionId connection) const override;
    bool hasVideoTrack(ConnectionId connection) const override;
    void dispose() override;

    // For tests: what the call is and holds.
    const std::string& address() const { return address_; }
    const NetworkConfig& network() const { return config_; }
    const MediaConfig& media() const { return media_; }
    double volume(ConnectionId connection) const;
    std::vector<ConnectionId> connections() const;
    bool sendsVideo() const;
    bool sendsAudio() const { return media_.audio; }

  private:
    friend class LoopbackCallNetwork;
    struct Link {
        LoopbackCall* peer = nullptr;  // not owned; unlinked before it goes
        ConnectionId peerId = kInvalidConnection;
        double volume = 1.0;
    };

    void push(CallEvent event) { queue_.push_back(std::move(event)); }
    void unlink(ConnectionId id);
    void sendFrames();
    std::shared_ptr<const VideoFrame> frame(int maxWidth, int maxHeight) const;

    std::shared_ptr<LoopbackCallNetwork> network_;
    NetworkConfig config_;
    MediaConfig media_;
    bool configured_ = false;
    bool disposed_ = false;
    bool mute_ = false;
    std::string address_;
    std::deque<CallEvent> queue_;
    CallHandlers handlers_;
    std::map<ConnectionId, Link> links_;
    ConnectionId nextConnection_ = 0;
    std::uint32_t counter_ = 0;
};

}  // namespace quorva::videocall
