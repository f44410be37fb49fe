#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "common/behaviours/SoundSource.h"
#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby {

// The audio output of every module: one-shots on SoundPrefab (they overlap),
// one sub channel on SubSoundPrefab (a new sound replaces the previous), and
// looping sounds on pooled sources named after their sound, copied from
// SoundPrefab when the pool is empty and never destroyed.
class SoundView : public common::CloneableView<SoundView> {
  public:
    // Puts ChangeVolume on the sound model's volume callback.
    void Init();
    // Takes ChangeVolume off again.
    void Remove();

    void PlaySound(const common::SoundItem& item);
    void PlaySubSound(const common::SoundItem& item);
    void StopSubSound();
    void PlayLoopSound(const common::SoundItem& item);
    // Stops the loops named exactly soundName.
    void StopLoopSound(const std::string& soundName);
    // The sub channel and every playing loop take the current volume.
    void ChangeVolume();
    // Lets go of the decoded clips that no source plays or holds (a closed room's); they are
    // decoded again when next played.
    void ReleaseIdleClips();
    std::size_t DecodedClips() const { return clips_.size(); }

    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<audio::AudioDevice> device;  // none: nothing plays
    engine::Ref<engine::GameObject> SoundPool;
    engine::Ref<engine::GameObject> SoundUsed;
    engine::Ref<common::SoundSource> SoundPrefab;
    engine::Ref<common::SoundSource> SubSoundPrefab;

  private:
    std::shared_ptr<audio::Clip> clipOf(const common::SoundItem& item);
    audio::AudioSource* sourceOf(common::SoundSource* source);
    common::SoundSource* TakeLoopSource(const std::string& name);
    float volume() const;

    std::map<std::string, std::shared_ptr<audio::Clip>> clips_;
    std::set<std::string> refused_;  // clips logged as not playable
    std::uint64_t volumeCallback_ = 0;
};

}  // namespace quorva::lobby
