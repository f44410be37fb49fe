#pragma once

#include <memory>
#include <optional>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"

namespace quorva::common {

// A scene object's audio source. Plays nothing until the sound player gives
// it the device; a copy shares the device and takes the settings, not the
// sounds. Destroying it stops its sounds.
class SoundSource final : public engine::Component {
  public:
    void attach(std::shared_ptr<audio::AudioDevice> device);
    // None before attach.
    audio::AudioSource* source() { return source_ ? &*source_ : nullptr; }
    std::unique_ptr<engine::Component> clone() const override;

  private:
    std::optional<audio::AudioSource> source_;
};

}  // namespace quorva::common
