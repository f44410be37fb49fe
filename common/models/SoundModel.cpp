/*
 * Turns sound requests into dispatcher events and keeps the volume in the settings store. A play
 * request resolves its name through clip, which asks the asset packs only when the shared map has
 * no clip yet, and the event carries the clip with it. A volume change is written first and then
 * signalled to the callbacks, which can read the new value back.
 */
#include "common/models/SoundModel.h"

#include <algorithm>

#include "platform/settings/Values.h"

#include "platform/log/Log.h"

namespace quorva::common {

std::map<std::string, ClipPtr>& ClipSourceStatic::ClipDict() {
    static std::map<std::string, ClipPtr> clipDict;
    return clipDict;
}

VolumeChange::Id VolumeChange::add(std::function<void()> callback) {
    callbacks_.emplace_back(next_, std::move(callback));
    return next_++;
}

void VolumeChange::remove(Id id) {
    std::erase_if(callbacks_, [id](const auto& entry) { return entry.first == id; });
}

void VolumeChange::invoke() const {
    const auto copy = callbacks_;  // a callback may remove itself
    for (const auto& [id, callback] : copy) {
        callback();
    }
}

ClipPtr SoundModel::clip(const std::string& soundName) const {
    auto& cache = ClipSourceStatic::ClipDict();
    auto& entry = cache[soundName];
    // A failed load leaves an empty entry, which counts as missing here, so the next request tries
    // the packs again.
    if (!entry) {
        entry = assetBundleModel->loadSound(soundName);
    }
    return entry;
}

void SoundModel::Play(const std::string& soundName, bool isLoop, float timeLoop) {
    log::info("Play " + soundName);
    // A name without a clip dispatches nothing.
    if (auto found = clip(soundName)) {
        dispatcher->dispatch(PLAY_SOUND, SoundItem(soundName, std::move(found), isLoop, timeLoop));
    }
}

void SoundModel::PlaySubSound(const std::string& soundName) {
    log::info("Play " + soundName);
    if (auto found = clip(soundName)) {
        dispatcher->dispatch(PLAY_SUB_SOUND, SoundItem(soundName, std::move(found), false, 0));
    }
}

void SoundModel::StopSubSound() {
    dispatcher->dispatch(STOP_SUB_SOUND);
}

void SoundModel::PlayLoop(const std::string& soundName) {
    log::info("PlayLoop " + soundName);
    if (auto found = clip(soundName)) {
        dispatcher->dispatch(PLAY_LOOP_SOUND, SoundItem(soundName, std::move(found), false, 0));
    }
}

void SoundModel::StopLoopSound(const std::string& soundName) {
    dispatcher->dispatch(STOP_LOOP_SOUND, soundName);
}

float SoundModel::Volume() const {
    // A stored value out of range (a hand-edited or damaged file) reads as its nearest end.
    return settings ? std::clamp(settings::getFloat(*settings, VOLUME_KEY, 0.0f), 0.0f, 1.0f)
                    : 0.0f;
}

void SoundModel::Volume(float volume) {
    if (settings) {
        settings::setFloat(*settings, VOLUME_KEY, volume);
    }
    // The callbacks run even without a settings store, where Volume still reads 0.
    if (!onVolumeChange_.empty()) {
        onVolumeChange_.invoke();
    }
}

void SoundModel::Init() {
    _isSoundOn = true;
    // Written only when no volume is stored, so a user's own choice survives later calls.
    if (settings && !settings->get(VOLUME_KEY)) {
        settings::setFloat(*settings, VOLUME_KEY, 0.5f);
    }
    clipDict_.clear();
}

}  // namespace quorva::common
