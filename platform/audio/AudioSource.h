#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace quorva::audio {

// A sound emitter of a scene object: one clip with a volume and a loop flag,
// played from the start by play() (replacing what it played), plus
// overlapping one-shots. Copies take the settings, not the playing sounds.
// Destroying a source stops its sounds.
class AudioSource {
  public:
    explicit AudioSource(std::shared_ptr<AudioDevice> device);
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource& other);
    ~AudioSource();

    void setClip(std::shared_ptr<Clip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<Clip>& clip() const { return clip_; }
    // Also changes the sound play() started.
    void setVolume(float volume);
    float volume() const { return volume_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }

    void play();
    // Stops the clip and every one-shot of this source.
    void stop();
    // Whether the sound play() started still plays.
    bool isPlaying() const;
    // Plays at `volume` times the source volume, alongside anything playing.
    void playOneShot(const std::shared_ptr<Clip>& clip, float volume = 1.0f);

  private:
    std::shared_ptr<AudioDevice> device_;
    std::shared_ptr<Clip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    VoiceId voice_ = 0;
    std::vector<VoiceId> oneShots_;
};

}  // namespace quorva::audio
