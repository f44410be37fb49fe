#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/videocall/ICallFactory.h"

namespace quorva::videocall {

// Options of the GStreamer backend. `testCamera` adds the device "Test
// Pattern" (`testPattern` "solid" for one flat colour, "split" for that
// colour over a black lower half, anything else a moving picture). Without a sound device the
// microphone is a 440 Hz tone and playback goes nowhere (`soundDevices` false, as in tests).
struct WebRtcOptions {
    bool testCamera = false;
    std::string testPattern = "solid";
    bool soundDevices = true;
    // Extra trusted certificates for the signalling host (PEM).
    std::string caPem;
};

// The colour of the solid test pattern, R, G, B.
inline constexpr std::uint8_t kTestPatternColour[3] = {0x20, 0x80, 0xe0};

// The video-call library on GStreamer's webrtcbin: one webrtcbin per peer of
// an address, VP8 video and Opus audio, the signalling relay over
// WebSocket, TURN relays from the network configuration.
class WebRtcCallFactory final : public ICallFactory {
  public:
    explicit WebRtcCallFactory(WebRtcOptions options);

    void ensureInit(std::function<void()> onReady,
                    std::function<void(const std::string&)> onFailed) override;
    std::unique_ptr<ICall> createCall(const NetworkConfig& config) override;
    std::vector<std::string> videoDevices() const override;
    bool canSelectVideoDevice() const override { return true; }
    std::string defaultVideoDevice() const override;

  private:
    WebRtcOptions options_;
    bool ready_ = false;
};

}  // namespace quorva::videocall
