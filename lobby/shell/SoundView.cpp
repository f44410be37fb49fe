/*
 * Plays sounds through audio sources and keeps the decoded clips by name. A play call gets its
 * clip from clipOf(), which decodes on first use, and its source from sourceOf(), which attaches
 * the device on first use; if either is missing, nothing plays. Loop sources move between two
 * parent objects, SoundPool when idle and SoundUsed when playing, and StopLoopSound() finds them
 * by their object name.
 */
#include "lobby/shell/SoundView.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace quorva::lobby {

void SoundView::Init() {
    // 0 stands for no callback, so a repeated Init() does not add a second one.
    if (soundModel && volumeCallback_ == 0) {
        volumeCallback_ = soundModel->OnVolumeChange().add([this] { ChangeVolume(); });
    }
}

void SoundView::Remove() {
    if (soundModel && volumeCallback_ != 0) {
        soundModel->OnVolumeChange().remove(volumeCallback_);
        volumeCallback_ = 0;
    }
}

float SoundView::volume() const {
    return soundModel ? soundModel->Volume() : 0.0f;
}

audio::AudioSource* SoundView::sourceOf(common::SoundSource* source) {
    if (source == nullptr) {
        return nullptr;
    }
    if (source->source() == nullptr) {
        source->attach(device);
    }
    return source->source();
}

std::shared_ptr<audio::Clip> SoundView::clipOf(const common::SoundItem& item) {
    // Items that share a clip share one decoded copy, since the clip's own name comes before the
    // item's.
    const std::string& name = item.clip ? item.clip->name : item.name;
    if (const auto found = clips_.find(name); found != clips_.end()) {
        return found->second;
    }
    std::shared_ptr<audio::Clip> clip;
    if (device && item.clip && item.clip->bytes) {
        clip = device->load(name, *item.clip->bytes);
    }
    // A failure is not cached: a later play tries again, but the warning comes once per name.
    if (!clip) {
        if (refused_.insert(name).second) {
            log::warning("SoundView:: no playable clip for " + item.name);
        }
        return nullptr;
    }
    clips_.emplace(name, clip);
    return clip;
}

void SoundView::ReleaseIdleClips() {
    // A count of 1 means the map holds the last reference; a source that keeps the clip makes it 2
    // or more.
    std::erase_if(clips_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void SoundView::PlaySound(const common::SoundItem& item) {
    log::info("PlaySound::" + item.name);
    auto clip = clipOf(item);
    auto* source = sourceOf(SoundPrefab.get());
    if (clip && source != nullptr) {
        source->playOneShot(clip, volume());
    }
}

void SoundView::PlaySubSound(const common::SoundItem& item) {
    auto clip = clipOf(item);
    auto* source = sourceOf(SubSoundPrefab.get());
    if (!clip || source == nullptr) {
        return;
    }
    source->setClip(std::move(clip));
    source->setVolume(volume());
    source->play();
}

void SoundView::StopSubSound() {
    if (auto* source = sourceOf(SubSoundPrefab.get())) {
        source->stop();
    }
}

common::SoundSource* SoundView::TakeLoopSource(const std::string& name) {
    auto* pool = SoundPool.get();
    auto* used = SoundUsed.get();
    if (pool == nullptr || used == nullptr) {
        return nullptr;
    }
    engine::GameObject* object = pool->child(0);
    if (object != nullptr) {
        object->setParent(used, false);
    } else {
        auto* model = SoundPrefab.get();
        if (model == nullptr) {
            return nullptr;
        }
        object = &used->createChild(name);
        object->addComponent(model->clone());
    }
    // A reused source still bears its last sound's name, and StopLoopSound() matches on this one.
    object->setName(name);
    return object->getComponent<common::SoundSource>();
}

void SoundView::PlayLoopSound(const common::SoundItem& item) {
    auto clip = clipOf(item);
    // Checked before taking a source, so an unplayable item leaves no silent source under
    // SoundUsed.
    if (!clip) {
        return;
    }
    auto* source = sourceOf(TakeLoopSource(item.name));
    if (source == nullptr) {
        return;
    }
    source->setClip(std::move(clip));
    source->setVolume(volume());
    source->setLoop(true);
    source->play();
}

void SoundView::StopLoopSound(const std::string& soundName) {
    auto* pool = SoundPool.get();
    auto* used = SoundUsed.get();
    if (pool == nullptr || used == nullptr) {
        return;
    }
    // Collected first because setParent() shortens the list being walked: with matches at 0 and 1,
    // moving the first would shift the other to 0, and i = 1 would miss it.
    std::vector<engine::GameObject*> matching;
    for (std::size_t i = 0; i < used->childCount(); ++i) {
        if (auto* child = used->child(i); child->name() == soundName) {
            matching.push_back(child);
        }
    }
    for (auto* object : matching) {
        if (auto* source = sourceOf(object->getComponent<common::SoundSource>())) {
            source->stop();
        }
        object->setParent(pool, false);
    }
}

// One-shots already playing are not touched here; their volume was given to playOneShot().
void SoundView::ChangeVolume() {
    const float v = volume();
    if (auto* sub = sourceOf(SubSoundPrefab.get())) {
        sub->setVolume(v);
    }
    if (auto* used = SoundUsed.get()) {
        for (std::size_t i = 0; i < used->childCount(); ++i) {
            if (auto* source = sourceOf(used->child(i)->getComponent<common::SoundSource>())) {
                source->setVolume(v);
            }
        }
    }
}

}  // namespace quorva::lobby
