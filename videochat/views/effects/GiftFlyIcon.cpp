/*
 * Moves and fades one icon frame by frame. SetConfig has to launch it first: fade starts at 0, and
 * Step does nothing until a launch puts it back to 1.
 */
#include "videochat/views/effects/GiftFlyIcon.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace quorva::videochat {

void GiftFlyIcon::SetConfig(float moveUp, float fadeBy, float amp, float snake,
                            engine::Vector3 position, engine::IRandom& random) {
    moveUpSpeed = moveUp;
    fadeSpeed = fadeBy;
    amplitude = amp;
    // Step divides by this, so a scale of 0 becomes 1.
    snakeScale = snake != 0 ? snake : 1;
    startY = position.y;
    startPos = position;
    startX = random.range(-100.0F, 100.0F);
    tick = 0;
    fade = 1;
    img = gameObject().getComponent<ui::Image>();
}

void GiftFlyIcon::Step(float dt) {
    if (fade <= 0) {
        return;
    }
    fade -= dt * fadeSpeed;
    tick += dt * moveUpSpeed;
    // The sine is added to x each frame, so sway builds up; startX shifts the phase, by up to 5
    // radians at scale 20.
    startPos.x += std::sin((tick + startX) / snakeScale) * amplitude;
    startPos.y += kRisePerFrame;
    gameObject().setPosition(startPos);
    if (auto* image = img.get()) {
        image->setColor(ui::Color{1, 1, 1, fade});
    }
}

void GiftFlyIcon::onUpdate() {
    if (auto* s = scene()) {
        Step(static_cast<float>(s->clock().deltaTime()));
    }
}

}  // namespace quorva::videochat
