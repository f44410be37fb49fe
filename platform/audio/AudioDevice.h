#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/Clip.h"

namespace quorva::audio {

// One playing sound on a device; 0 is "nothing played".
using VoiceId = std::uint64_t;

// Decodes clips and plays them. Volumes run from 0 to 1 and are clamped.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    // Null when the bytes are not a sound the device can decode.
    virtual std::shared_ptr<Clip> load(std::string name, std::span<const std::uint8_t> bytes) = 0;
    virtual VoiceId play(const std::shared_ptr<Clip>& clip, float volume, bool loop) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
};

// Whether the machine offers a sound output to try: a sound server's socket,
// an ALSA playback device or an SDL audio driver named in SDL_AUDIODRIVER.
bool hasSoundOutput();

// The SDL mixer on the default output when one opens, else a recording
// device (headless runs). Without any sound output the recording device is
// taken quietly, without probing; a device that fails to open is a warning.
std::unique_ptr<AudioDevice> openAudio();

}  // namespace quorva::audio
