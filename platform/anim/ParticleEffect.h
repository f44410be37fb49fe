#pragma once

#include "platform/anim/ParticleEmitter.h"
#include "platform/engine/Component.h"

namespace quorva::anim {

// A particle system on a scene object: plays when the object becomes active
// (unless told not to), stops and clears when it is hidden, and advances with
// the scene's scaled time.
class ParticleEffect final : public engine::Cloneable<ParticleEffect> {
  public:
    explicit ParticleEffect(ParticleConfig config = {}) : emitter_(std::move(config)) {}
    ParticleEffect(const ParticleEffect& other)
        : engine::Cloneable<ParticleEffect>(other),
          emitter_(other.emitter_.config()),
          playOnEnable_(other.playOnEnable_) {}

    ParticleEmitter& emitter() { return emitter_; }
    const ParticleEmitter& emitter() const { return emitter_; }
    float duration() const { return emitter_.duration(); }
    void setPlayOnEnable(bool play) { playOnEnable_ = play; }

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

  private:
    ParticleEmitter emitter_;
    bool playOnEnable_ = true;
};

}  // namespace quorva::anim
