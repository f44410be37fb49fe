#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/behaviours/SoundSource.h"
#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "common/room_views/bottom/RoomSoundItem.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace quorva::common {

// A room's own sound player: one-shots on SoundPrefab at the model's volume
// whatever the switch says, loops on pooled sources (muted while off), one
// sub channel, and an on/off button. Loops stop by their exact name.
class RoomSoundView : public CloneableView<RoomSoundView> {
  public:
    void Init();
    void Remove();

    void PlayOneShot(const RoomSoundItem& item);
    void PlayLoopSound(const RoomSoundItem& item);
    void StopLoopSound(const std::string& name);
    void PlaySubSound(const RoomSoundItem& item);
    void StopSubSound();
    void OnClickBtnSound();
    void ChangeVolume();
    // Waits, then returns the source to the pool.
    engine::Routine PoolSoundThread(engine::GameObject* sound, float timePool);

    bool IsOn = true;
    engine::Ref<ui::Button> BtnSound;
    engine::Ref<ui::Image> ImgSound;
    ui::SpritePtr SprSoundOn;
    ui::SpritePtr SprSoundOff;
    engine::Ref<engine::GameObject> SoundPool;
    engine::Ref<engine::GameObject> SoundUsed;
    engine::Ref<SoundSource> SoundPrefab;
    engine::Ref<SoundSource> SubSound;

    engine::NotCopied<std::shared_ptr<ISoundModel>> soundModel;
    engine::NotCopied<std::shared_ptr<ISoundModel>> roomSoundModel;
    engine::NotCopied<std::shared_ptr<audio::AudioDevice>> device;

  private:
    std::shared_ptr<audio::Clip> clipOf(const RoomSoundItem& item);
    audio::AudioSource* sourceOf(SoundSource* source);
    engine::GameObject* GetSoundObject();
    void PoolSoundObject(engine::GameObject& sound);
    float volume() const;
    float loopVolume() const { return IsOn ? volume() : 0.0F; }

    engine::NotCopied<std::map<std::string, std::shared_ptr<audio::Clip>>> clips_;
    engine::NotCopied<std::uint64_t> volumeCallback_;
};

}  // namespace quorva::common
