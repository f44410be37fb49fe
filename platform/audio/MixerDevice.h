#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace quorva::audio {

// Plays through SDL2 mixer (WAV, OGG and MP3 clips) on a fixed set of
// channels; when every channel is busy a new sound is dropped.
class MixerDevice final : public AudioDevice {
  public:
    // Null when no output opens (no device, unknown driver).
    static std::unique_ptr<MixerDevice> open(int channels = 32);
    ~MixerDevice() override;

    std::shared_ptr<Clip> load(std::string name, std::span<const std::uint8_t> bytes) override;
    VoiceId play(const std::shared_ptr<Clip>& clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;

    struct Session;

  private:
    struct Channel {
        VoiceId voice = 0;
        std::shared_ptr<Clip> clip;  // kept while the channel may play it
    };
    MixerDevice(std::shared_ptr<Session> session, int channels);
    int channelOf(VoiceId voice) const;

    std::shared_ptr<Session> session_;
    std::vector<Channel> channels_;
    VoiceId next_ = 1;
};

}  // namespace quorva::audio
