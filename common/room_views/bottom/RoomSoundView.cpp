/*
 * Plays one-shots, loops and a sub channel, with audio sources attached on first use and clips
 * cached by name. Each loop has its own object: GetSoundObject takes one from SoundPool or clones
 * a new one under SoundUsed, and PoolSoundObject stops it and moves it back. The children of
 * SoundUsed thus serve as the list of loops in use, searched by name to stop them and walked to
 * set their volume. Init and Remove bracket the volume subscription.
 */
#include "common/room_views/bottom/RoomSoundView.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace quorva::common {

void RoomSoundView::Init() {
    if (auto* b = BtnSound.get()) {
        b->onClick.replace([this] { OnClickBtnSound(); });
    }
    // Zero stands for no subscription, so a repeated Init does not add the callback twice.
    if (soundModel && volumeCallback_ == 0U) {
        volumeCallback_ = soundModel->OnVolumeChange().add([this] { ChangeVolume(); });
    }
}

void RoomSoundView::Remove() {
    if (soundModel && volumeCallback_ != 0U) {
        soundModel->OnVolumeChange().remove(volumeCallback_);
        volumeCallback_ = 0U;
    }
}

float RoomSoundView::volume() const {
    return soundModel ? soundModel->Volume() : 0.0F;
}

audio::AudioSource* RoomSoundView::sourceOf(SoundSource* source) {
    if (source == nullptr) {
        return nullptr;
    }
    // The source may still be null after the attach, so callers test the result.
    if (source->source() == nullptr) {
        source->attach(device);
    }
    return source->source();
}

std::shared_ptr<audio::Clip> RoomSoundView::clipOf(const RoomSoundItem& item) {
    // The clip's own name is preferred as the cache key, so items with different sound names but
    // the same clip share one loaded clip. Once a name is cached, the bytes in later items are not
    // read, and an item without a clip can play under that name.
    const std::string& name = item.Clip ? item.Clip->name : item.SoundName;
    if (const auto found = clips_.find(name); found != clips_.end()) {
        return found->second;
    }
    std::shared_ptr<audio::Clip> clip;
    if (device && item.Clip && item.Clip->bytes) {
        clip = device->load(name, *item.Clip->bytes);
    }
    if (clip) {
        clips_.emplace(name, clip);
    } else {
        // Failures are not cached, so the next request for this sound tries the load again.
        log::warning("RoomSoundView:: no playable clip for " + item.SoundName);
    }
    return clip;
}

void RoomSoundView::PlayOneShot(const RoomSoundItem& item) {
    log::info("PlaySound::" + item.SoundName);
    auto clip = clipOf(item);
    if (auto* source = sourceOf(SoundPrefab.get()); clip && source != nullptr) {
        source->playOneShot(clip, volume());
    }
}

engine::GameObject* RoomSoundView::GetSoundObject() {
    auto* pool = SoundPool.get();
    auto* used = SoundUsed.get();
    if (pool == nullptr || used == nullptr) {
        return nullptr;
    }
    // An idle object is reused first; SoundPrefab is needed only when the pool is empty.
    if (engine::GameObject* idle = pool->child(0)) {
        idle->setParent(used, false);
        return idle;
    }
    auto* model = SoundPrefab.get();
    if (model == nullptr) {
        return nullptr;
    }
    auto& made = used->createChild("Sound");
    made.addComponent(model->clone());
    return &made;
}

void RoomSoundView::PoolSoundObject(engine::GameObject& sound) {
    if (auto* source = sourceOf(sound.getComponent<SoundSource>())) {
        // Stopped before it is parked, or an idle object would go on sounding.
        source->stop();
    }
    if (auto* pool = SoundPool.get()) {
        sound.setParent(pool, false);
    }
}

void RoomSoundView::PlayLoopSound(const RoomSoundItem& item) {
    // The clip is resolved before an object is taken, so an unplayable sound does not use up a
    // pooled one.
    auto clip = clipOf(item);
    if (!clip) {
        return;
    }
    engine::GameObject* object = GetSoundObject();
    auto* source = object != nullptr ? sourceOf(object->getComponent<SoundSource>()) : nullptr;
    if (source == nullptr) {
        return;
    }
    // StopLoopSound finds the loop by this name; a reused object still carries the name of its
    // previous loop until now.
    object->setName(item.SoundName);
    source->setClip(std::move(clip));
    // While the switch is off the loop still starts, at volume 0, so switching on makes it audible
    // without a restart.
    source->setVolume(loopVolume());
    source->setLoop(true);
    source->play();
}

void RoomSoundView::StopLoopSound(const std::string& name) {
    auto* used = SoundUsed.get();
    if (used == nullptr) {
        return;
    }
    // Matches are gathered first because pooling moves a child out of SoundUsed. If children 0 and
    // 1 both matched, moving 0 inside the index loop would shift 1 into its place and the loop
    // would skip it.
    std::vector<engine::GameObject*> matching;
    for (std::size_t i = 0; i < used->childCount(); ++i) {
        if (auto* child = used->child(i); child->name() == name) {
            matching.push_back(child);
        }
    }
    for (auto* object : matching) {
        PoolSoundObject(*object);
    }
}

void RoomSoundView::PlaySubSound(const RoomSoundItem& item) {
    auto* source = sourceOf(SubSound.get());
    if (source == nullptr) {
        return;
    }
    if (auto clip = clipOf(item)) {
        source->setClip(std::move(clip));
        source->play();
    }
}

void RoomSoundView::StopSubSound() {
    if (auto* source = sourceOf(SubSound.get())) {
        source->stop();
    }
}

void RoomSoundView::OnClickBtnSound() {
    IsOn = !IsOn;
    if (auto* image = ImgSound.get()) {
        image->setSprite(IsOn ? SprSoundOn : SprSoundOff);
    }
    if (roomSoundModel) {
        roomSoundModel->Play(std::string(SoundModel::SOUND_CLICK), false, 0);
    }
    if (auto* used = SoundUsed.get()) {
        // Running loops are muted or restored in place; the sub channel is left alone here.
        for (std::size_t i = 0; i < used->childCount(); ++i) {
            if (auto* source = sourceOf(used->child(i)->getComponent<SoundSource>())) {
                source->setVolume(loopVolume());
            }
        }
    }
}

void RoomSoundView::ChangeVolume() {
    auto* used = SoundUsed.get();
    if (used == nullptr || used->childCount() == 0) {
        return;
    }
    const float v = volume();
    if (auto* sub = sourceOf(SubSound.get())) {
        sub->setVolume(v);
    }
    for (std::size_t i = 0; i < used->childCount(); ++i) {
        if (auto* source = sourceOf(used->child(i)->getComponent<SoundSource>())) {
            source->setVolume(v);
        }
    }
}

engine::Routine RoomSoundView::PoolSoundThread(engine::GameObject* sound, float timePool) {
    // Held through a Ref because the object can be destroyed during the wait; the raw pointer
    // would then dangle, whereas the Ref is tested afterwards.
    engine::Ref<engine::GameObject> held(sound);
    co_await engine::waitSeconds(timePool);
    if (auto* object = held.get()) {
        PoolSoundObject(*object);
    }
}

}  // namespace quorva::common
