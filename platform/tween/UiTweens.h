#pragma once

#include "platform/tween/Tweener.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"

namespace quorva::tween {

template <>
struct ValueTraits<ui::Color> {
    using C = ui::Color;
    static C add(C a, C b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static C sub(C a, C b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static C scale(C a, double k) {
        const auto f = static_cast<float>(k);
        return {a.r * f, a.g * f, a.b * f, a.a * f};
    }
    static double length(C a) { return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a); }
    static C shortestTurn(C d) { return d; }
};

// Tweens of UI elements. The component is the target: kill or complete them
// with tweener.kill(&component); a destroyed component's tweens stop with no
// completion call.
TweenHandle fade(Tweener& tweener, ui::CanvasGroup& group, float to, double duration,
                 Options options = {});
// The alpha of an image's or a text's colour.
TweenHandle fade(Tweener& tweener, ui::Graphic& graphic, float to, double duration,
                 Options options = {});
TweenHandle colorTo(Tweener& tweener, ui::Graphic& graphic, ui::Color to, double duration,
                    Options options = {});
TweenHandle fillTo(Tweener& tweener, ui::Image& image, float to, double duration,
                   Options options = {});
// Sets the value through the slider, so every step is announced.
TweenHandle valueTo(Tweener& tweener, ui::Slider& slider, float to, double duration,
                    Options options = {});

}  // namespace quorva::tween
