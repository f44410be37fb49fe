/*
 * Takes the place of a sound output by writing down calls instead of playing. play() hands out
 * rising voice ids and keeps loops in loops_, while stop() and setVolume() act on and log the
 * voices found there and ignore others.
 */
#include "platform/audio/RecordingDevice.h"

#include <algorithm>

namespace quorva::audio {

std::shared_ptr<Clip> RecordingDevice::load(std::string name, std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return nullptr;
    }
    return std::make_shared<Clip>(std::move(name));
}

VoiceId RecordingDevice::play(const std::shared_ptr<Clip>& clip, float volume, bool loop) {
    if (!clip) {
        return 0;
    }
    const VoiceId voice = next_++;
    volume = std::clamp(volume, 0.0f, 1.0f);
    calls_.push_back({Op::Play, voice, clip->name(), volume, loop});
    // A one-shot is logged but not kept, so isPlaying() is false for it at once and a later stop()
    // leaves no record.
    if (loop) {
        loops_[voice] = {clip->name(), volume};
    }
    return voice;
}

void RecordingDevice::stop(VoiceId voice) {
    auto it = loops_.find(voice);
    if (it == loops_.end()) {
        return;
    }
    calls_.push_back({Op::Stop, voice, it->second.clip, it->second.volume, true});
    loops_.erase(it);
}

void RecordingDevice::setVolume(VoiceId voice, float volume) {
    auto it = loops_.find(voice);
    if (it == loops_.end()) {
        return;
    }
    it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    calls_.push_back({Op::Volume, voice, it->second.clip, it->second.volume, true});
}

bool RecordingDevice::isPlaying(VoiceId voice) const {
    return loops_.contains(voice);
}

std::vector<std::string> RecordingDevice::looping() const {
    std::vector<std::string> names;
    // The map is sorted by id and ids only rise, which gives the start order.
    for (const auto& [id, voice] : loops_) {
        names.push_back(voice.clip);
    }
    return names;
}

}  // namespace quorva::audio
