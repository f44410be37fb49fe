#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace quorva::audio {

// Plays nothing and records every call: the device of tests and of runs with
// no sound output. One-shot sounds end at once; loops play until stopped.
class RecordingDevice final : public AudioDevice {
  public:
    enum class Op { Play, Stop, Volume };
    struct Call {
        Op op;
        VoiceId voice;
        std::string clip;
        float volume;
        bool loop;
        bool operator==(const Call&) const = default;
    };

    std::shared_ptr<Clip> load(std::string name, std::span<const std::uint8_t> bytes) override;
    VoiceId play(const std::shared_ptr<Clip>& clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;

    const std::vector<Call>& calls() const { return calls_; }
    void clear() { calls_.clear(); }
    // Names of the clips looping now, in start order.
    std::vector<std::string> looping() const;

  private:
    struct Voice {
        std::string clip;
        float volume;
    };
    std::vector<Call> calls_;
    std::map<VoiceId, Voice> loops_;
    VoiceId next_ = 1;
};

}  // namespace quorva::audio
