#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/videocall/CallHandlers.h"
#include "platform/videocall/ICall.h"
#include "platform/videocall/SignalingClient.h"
#include "platform/videocall/WebRtcCallFactory.h"

#include <nlohmann/json_fwd.hpp>

typedef struct _GstElement GstElement;
typedef struct _GstPad GstPad;
typedef struct _GstMessage GstMessage;
typedef struct _GstStructure GstStructure;

namespace quorva::videocall {

struct PeerLink;

// A call of the GStreamer backend. GStreamer's threads only push into a
// locked queue; update() drains it on the caller's thread, drives the
// signalling client and delivers the events. dispose() stops the pipeline
// and waits for its threads before it returns.
class WebRtcCall final : public ICall {
  public:
    WebRtcCall(const WebRtcOptions& options, NetworkConfig config);
    ~WebRtcCall() override;
    WebRtcCall(const WebRtcCall&) = delete;
    WebRtcCall& operator=(const WebRtcCall&) = delete;

    CallHandlerId addEventHandler(CallEventHandler handler) override;
    void removeEventHandler(CallHandlerId id) override;
    void configure(const MediaConfig& config) override;
    void listen(const std::string& address) override;
    void update() override;
    void setVolume(double volume, ConnectionId connection) override;
    void setMute(bool mute) override;
    bool isMute() const override { return mute_; }
    bool hasAudioTrack(ConnectionId connection) const override;
    bool hasVideoTrack(ConnectionId connection) const override;
    void dispose() override;

    // Loudness of a connection's playback after its volume, in dB (-inf
    // before any sound), as the level element last measured it.
    double playbackLevel(ConnectionId connection) const;
    // Every ICE candidate address seen, sent and received (tests).
    const std::vector<std::string>& candidateAddresses() const { return candidates_; }

    struct Peer;
    // The relay id standing for the call's own camera.
    static constexpr int kOwnFrames = -1000;

    // Entry points of GStreamer's threads: they queue work for update().
    void postFrame(int remote, std::shared_ptr<const VideoFrame> frame);
    void postDescription(int remote, bool offer, std::string sdp);
    void postCandidate(int remote, unsigned mline, std::string candidate);
    void postConnectionFailed(int remote);
    void postIceConnected(int remote);
    void postPeerConnected(int remote);
    void postSenderReady(int remote);
    void postRemoteOfferSet(int remote);
    // Builds the receiving chain of a new remote stream (streaming thread).
    void attachReceiver(int remote, GstPad* pad);

  private:
    void post(std::function<void()> task);
    void emit(CallEvent event);
    void onSignal(const std::string& text);
    void onSignalClosed(const std::string& reason);
    void sendSignal(int to, nlohmann::json message);
    bool buildSenders();
    Peer* addPeer(int remote, const std::string& userKey, bool offering);
    void applyRemote(Peer& peer, bool offer, const std::string& sdp);
    void describe(Peer& peer);
    void accept(Peer& peer);
    void fail(Peer& peer, const std::string& text);
    void checkDeadlines();
    void removePeer(int remote, bool report);
    Peer* peerOf(ConnectionId connection) const;
    void pollBus();
    void readLevel(GstMessage* message, const GstStructure* s);
    void deliver();

    WebRtcOptions options_;
    NetworkConfig config_;
    MediaConfig media_;
    bool configured_ = false;
    bool listening_ = false;
    bool joined_ = false;
    bool disposed_ = false;
    bool mute_ = false;
    bool loopbackOnly_ = false;
    std::string address_;
    std::unique_ptr<SignalingClient> signaling_;
    GstElement* pipeline_ = nullptr;
    GstElement* videoTee_ = nullptr;
    GstElement* videoEncoder_ = nullptr;
    GstElement* audioTee_ = nullptr;
    GstElement* micVolume_ = nullptr;
    std::map<int, std::unique_ptr<Peer>> peers_;  // by the relay's id
    std::vector<std::unique_ptr<Peer>> retired_;  // left; released with the pipeline
    std::unique_ptr<PeerLink> ownLink_;
    ConnectionId nextConnection_ = 0;
    std::vector<std::string> candidates_;

    // Shared with GStreamer's threads.
    std::shared_ptr<std::atomic<bool>> alive_;
    std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
    std::mutex receiversMutex_;
    std::map<int, PeerLink*> links_;  // peers a streaming thread may attach to

    std::deque<CallEvent> events_;
    CallHandlers handlers_;
};

}  // namespace quorva::videocall
