#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::tienlen {

// The effect image's timeline, shared by both tables' effect handlers: the
// sprite shows on the handler's object, which hides 3 s after the latest call
// (a new effect restarts the wait, so each is shown its full time).
struct EffectShowing {
    static constexpr float kShowSeconds = 3;

    static void Apply(engine::Component& handler, ui::Image* effect, ui::SpritePtr sprite,
                      engine::RoutineHandle& hiding);
};

}  // namespace quorva::games::tienlen
