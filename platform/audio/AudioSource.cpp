/*
 * Plays one main clip and any number of overlapping one-shots on a shared device. voice_ tracks
 * the main sound, with 0 for none, and oneShots_ the rest, so stop() and the destructor can end
 * them all. Without a device the playing methods do nothing.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

namespace quorva::audio {

AudioSource::AudioSource(std::shared_ptr<AudioDevice> device) : device_(std::move(device)) {}

// Running voices are not copied, so a copy starts silent and cannot stop the original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : device_(other.device_), clip_(other.clip_), volume_(other.volume_), loop_(other.loop_) {}

AudioSource& AudioSource::operator=(const AudioSource& other) {
    if (this != &other) {
        // Must precede the new device_, since the voice ids belong to the old one.
        stop();
        device_ = other.device_;
        clip_ = other.clip_;
        volume_ = other.volume_;
        loop_ = other.loop_;
    }
    return *this;
}

AudioSource::~AudioSource() {
    stop();
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_ && voice_ != 0) {
        device_->setVolume(voice_, volume_);
    }
}

void AudioSource::play() {
    if (!device_) {
        return;
    }
    if (voice_ != 0) {
        device_->stop(voice_);
    }
    voice_ = clip_ ? device_->play(clip_, volume_, loop_) : 0;
}

void AudioSource::stop() {
    if (!device_) {
        return;
    }
    if (voice_ != 0) {
        device_->stop(voice_);
        voice_ = 0;
    }
    for (VoiceId voice : oneShots_) {
        device_->stop(voice);
    }
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return device_ && voice_ != 0 && device_->isPlaying(voice_);
}

void AudioSource::playOneShot(const std::shared_ptr<Clip>& clip, float volume) {
    if (!device_ || !clip) {
        return;
    }
    // Finished voices are dropped here to keep the list short.
    std::erase_if(oneShots_, [this](VoiceId v) { return !device_->isPlaying(v); });
    const VoiceId voice = device_->play(clip, std::clamp(volume, 0.0f, 1.0f) * volume_, false);
    if (voice != 0) {
        oneShots_.push_back(voice);
    }
}

}  // namespace quorva::audio
