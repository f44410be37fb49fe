/*
 * Runs a particle emitter from a component's enable, disable and update calls, and calls the
 * scene's wakeWithin(0) while the emitter is alive.
 */
#include "platform/anim/ParticleEffect.h"

#include "platform/engine/Scene.h"

namespace quorva::anim {

void ParticleEffect::onEnable() {
    if (playOnEnable_) {
        emitter_.play();
    }
}

void ParticleEffect::onDisable() {
    emitter_.stop(true);
}

void ParticleEffect::onUpdate() {
    if (engine::Scene* s = scene()) {
        emitter_.update(s->clock().deltaTime());
        if (emitter_.isAlive()) {
            s->wakeWithin(0);
        }
    }
}

}  // namespace quorva::anim
