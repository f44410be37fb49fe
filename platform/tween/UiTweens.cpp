/*
 * Starts tweens on UI components by pairing each property with a getter, a setter and a liveness
 * check. The functions build a motion from these, mostly through floatMotion(), and hand it to the
 * tweener with the component as target. Components are held through engine::Ref, so accessors kept
 * by a running tween can tell when their component is gone.
 */
#include "platform/tween/UiTweens.h"

#include "platform/engine/Ref.h"

namespace quorva::tween {
namespace {

// The component's address serves as the key that Tweener::kill() and isTweening() compare, and the
// callback lets the tweener drop the tween once the component is destroyed.
template <class C>
Target targetOf(C& component) {
    return Target{&component, [ref = engine::Ref<C>(component)] { return ref.alive(); }};
}

// A float property of a component, read and written through its accessors.
template <class C, class Read, class Write>
Motion floatMotion(C& component, Read read, Write write, float to, double duration) {
    // Both accessors copy this reference instead of keeping `component`, which may be destroyed
    // before the motion is. After that, reading gives 0 and writing does nothing.
    const engine::Ref<C> ref(component);
    Getter<float> get = [ref, read] { return ref ? read(*ref) : 0.0f; };
    Setter<float> set = [ref, write](const float& v) {
        if (C* c = ref.get()) {
            write(*c, v);
        }
    };
    return tween::to(get, set, to, duration);
}

}  // namespace

TweenHandle fade(Tweener& tweener, ui::CanvasGroup& group, float to, double duration,
                 Options options) {
    return tweener.start(targetOf(group),
                         floatMotion(
                             group, [](const ui::CanvasGroup& g) { return g.alpha(); },
                             [](ui::CanvasGroup& g, float v) { g.setAlpha(v); }, to, duration),
                         std::move(options));
}

TweenHandle fade(Tweener& tweener, ui::Graphic& graphic, float to, double duration,
                 Options options) {
    return tweener.start(targetOf(graphic),
                         floatMotion(
                             graphic, [](const ui::Graphic& g) { return g.color().a; },
                             [](ui::Graphic& g, float v) { g.setAlpha(v); }, to, duration),
                         std::move(options));
}

// Moves all four channels, alpha included, so a fade() running on the same graphic writes the same
// alpha; the one applied later in a frame shows.
TweenHandle colorTo(Tweener& tweener, ui::Graphic& graphic, ui::Color to, double duration,
                    Options options) {
    const engine::Ref<ui::Graphic> ref(graphic);
    Getter<ui::Color> get = [ref] { return ref ? ref->color() : ui::Color{}; };
    Setter<ui::Color> set = [ref](const ui::Color& c) {
        if (ui::Graphic* g = ref.get()) {
            g->setColor(c);
        }
    };
    return tweener.start(targetOf(graphic), tween::to(get, set, to, duration), std::move(options));
}

TweenHandle fillTo(Tweener& tweener, ui::Image& image, float to, double duration, Options options) {
    return tweener.start(targetOf(image),
                         floatMotion(
                             image, [](const ui::Image& i) { return i.fillAmount(); },
                             [](ui::Image& i, float v) { i.setFillAmount(v); }, to, duration),
                         std::move(options));
}

TweenHandle valueTo(Tweener& tweener, ui::Slider& slider, float to, double duration,
                    Options options) {
    return tweener.start(targetOf(slider),
                         floatMotion(
                             slider, [](const ui::Slider& s) { return s.value(); },
                             [](ui::Slider& s, float v) { s.setValue(v); }, to, duration),
                         std::move(options));
}

}  // namespace quorva::tween
