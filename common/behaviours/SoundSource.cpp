/*
 * Holds an audio source that exists once a device is given, carrying volume, loop and clip over
 * when a later device replaces it.
 */
#include "common/behaviours/SoundSource.h"

namespace quorva::common {

void SoundSource::attach(std::shared_ptr<audio::AudioDevice> device) {
    if (!device) {
        return;
    }
    audio::AudioSource fresh(std::move(device));
    if (source_) {
        fresh.setVolume(source_->volume());
        fresh.setLoop(source_->loop());
        fresh.setClip(source_->clip());
    }
    source_.emplace(std::move(fresh));
}

std::unique_ptr<engine::Component> SoundSource::clone() const {
    auto copy = std::make_unique<SoundSource>();
    if (source_) {
        // Before attach the copy stays without a source too.
        copy->source_.emplace(*source_);
    }
    return copy;
}

}  // namespace quorva::common
