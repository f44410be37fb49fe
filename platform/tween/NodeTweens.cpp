/*
 * Starts tweens on a scene object's position, rotation and scale. Each function joins a getter and
 * a setter for one property into a motion and starts it on the given tweener, under a target keyed
 * by the object's address. Getters, setters and target hold a Ref and ask it on each use, so they
 * cope with an object destroyed in mid-tween. TweenRunner moves a tweener forward by the scene's
 * clock.
 */
#include "platform/tween/NodeTweens.h"

#include "platform/engine/Scene.h"

namespace quorva::tween {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

using Read = Vector3 (GameObject::*)() const;
using Write = void (GameObject::*)(Vector3);

// The member function pointer chooses the property, so one helper serves positions, angles and
// scale. When the object is gone the getter still has to return something, and gives a default
// Vector3.
Getter<Vector3> getter(GameObject& object, Read read) {
    return [ref = Ref<GameObject>(object), read] {
        GameObject* o = ref.get();
        return o ? (o->*read)() : Vector3{};
    };
}

// The Ref is checked at every write, because the object may be destroyed between two steps; the
// write is then dropped.
Setter<Vector3> setter(GameObject& object, Write write) {
    return [ref = Ref<GameObject>(object), write](const Vector3& v) {
        if (GameObject* o = ref.get()) {
            (o->*write)(v);
        }
    };
}

Getter<Vector3> worldPosition(GameObject& object) {
    return getter(object, &GameObject::position);
}
Setter<Vector3> setWorld(GameObject& object) {
    return setter(object, &GameObject::setPosition);
}
Getter<Vector3> localPosition(GameObject& object) {
    return getter(object, &GameObject::localPosition);
}
Setter<Vector3> setLocal(GameObject& object) {
    return setter(object, &GameObject::setLocalPosition);
}
Getter<Vector3> localEuler(GameObject& object) {
    return getter(object, &GameObject::localEulerAngles);
}
Setter<Vector3> setEuler(GameObject& object) {
    return setter(object, &GameObject::setLocalEulerAngles);
}
Getter<Vector3> localScale(GameObject& object) {
    return getter(object, &GameObject::localScale);
}
Setter<Vector3> setScale(GameObject& object) {
    return setter(object, &GameObject::setLocalScale);
}

}  // namespace

// An object that is in no scene counts as shown, so its tween is not held back.
std::function<bool()> shownOnScreen(const GameObject& object) {
    return [&object] {
        const engine::Scene* scene = object.scene();
        return scene == nullptr || scene->shown(object);
    };
}

// The address serves only as the key for finding the object's tweens; whether it still lives is
// asked of the Ref.
Target targetOf(GameObject& object) {
    return Target{&object, [ref = Ref<GameObject>(object)] { return ref.alive(); }};
}

// The start is read when the track begins, not here, so a delayed move sets out from wherever the
// object is by then.
TweenHandle moveLocal(Tweener& tweener, GameObject& object, Vector3 to, double duration,
                      Options options) {
    return tweener.start(targetOf(object),
                         tween::to(localPosition(object), setLocal(object), to, duration),
                         std::move(options));
}

// The place to return to is read when the track begins, just before the jump. An object at x = 5
// with `from` at x = 0 is put at 0 and travels back to 5.
TweenHandle moveLocalFrom(Tweener& tweener, GameObject& object, Vector3 from, double duration,
                          Options options) {
    return tweener.start(targetOf(object),
                         tween::from(localPosition(object), setLocal(object), from, duration),
                         std::move(options));
}

TweenHandle moveWorld(Tweener& tweener, GameObject& object, Vector3 to, double duration,
                      Options options) {
    return tweener.start(targetOf(object),
                         tween::to(worldPosition(object), setWorld(object), to, duration),
                         std::move(options));
}

// Needs its own getter and setter, since the shared helpers read and write all three axes.
TweenHandle moveWorldY(Tweener& tweener, GameObject& object, float to, double duration,
                       Options options) {
    const Ref<GameObject> ref(object);
    Getter<float> get = [ref] { return ref ? ref->position().y : 0.0f; };
    Setter<float> set = [ref](const float& y) {
        if (GameObject* o = ref.get()) {
            // The position is read afresh at each step and only y is replaced. Keeping the vector
            // from the start would undo what other tweens do to x and z.
            Vector3 p = o->position();
            p.y = y;
            o->setPosition(p);
        }
    };
    return tweener.start(targetOf(object), tween::to(get, set, to, duration), std::move(options));
}

// The track puts the current position before `points`, so the list should hold only the places to
// go to. With an empty list the object stays where it is. Time is shared out by length: segments
// of 1 and 3 units take a quarter and three quarters of the eased progress.
TweenHandle moveLocalPath(Tweener& tweener, GameObject& object, std::vector<Vector3> points,
                          double duration, Options options) {
    return tweener.start(
        targetOf(object),
        tween::path(localPosition(object), setLocal(object), std::move(points), duration),
        std::move(options));
}

TweenHandle moveWorldPath(Tweener& tweener, GameObject& object, std::vector<Vector3> points,
                          double duration, Options options) {
    return tweener.start(
        targetOf(object),
        tween::path(worldPosition(object), setWorld(object), std::move(points), duration),
        std::move(options));
}

// `to` is the final local scale, not a factor: an object at 2 sent to 2 does not change.
TweenHandle scaleTo(Tweener& tweener, GameObject& object, Vector3 to, double duration,
                    Options options) {
    return tweener.start(targetOf(object),
                         tween::to(localScale(object), setScale(object), to, duration),
                         std::move(options));
}

// The end is the current angle plus the shortest turn, so it can lie outside 0 to 360: from 350 to
// 10 the track turns by +20 and writes values up to 370.
TweenHandle rotateLocal(Tweener& tweener, GameObject& object, Vector3 to, double duration,
                        Options options) {
    return tweener.start(targetOf(object),
                         tween::turnTo(localEuler(object), setEuler(object), to, duration),
                         std::move(options));
}

// The change is added as it is, without the shortest-way rule, so 360 makes a full turn instead of
// none. In an incremental loop by 90 from 0, the second cycle runs from 90 to 180.
TweenHandle rotateLocalBy(Tweener& tweener, GameObject& object, Vector3 change, double duration,
                          Options options) {
    return tweener.start(targetOf(object),
                         tween::by(localEuler(object), setEuler(object), change, duration),
                         std::move(options));
}

// `amount` is added to the scale, not multiplied. A vibrato of 2 gives 2 * 2 + 1 = 5 half swings,
// and a negative one counts as 0. The scale at the beginning is also where the punch ends, so one
// begun during another punch settles on the displaced scale it found.
TweenHandle punchScale(Tweener& tweener, GameObject& object, Vector3 amount, double duration,
                       int vibrato, double elasticity, Options options) {
    return tweener.start(
        targetOf(object),
        tween::punch(localScale(object), setScale(object), amount, duration, vibrato, elasticity),
        std::move(options));
}

// With an elasticity of 0.5, swings against `amount` are cut to half their size; with 0 the object
// never passes to the other side of its start.
TweenHandle punchLocalPosition(Tweener& tweener, GameObject& object, Vector3 amount,
                               double duration, int vibrato, double elasticity, Options options) {
    return tweener.start(targetOf(object),
                         tween::punch(localPosition(object), setLocal(object), amount, duration,
                                      vibrato, elasticity),
                         std::move(options));
}

// `amount` is in degrees for each axis and is added to the starting angles without any wrapping.
TweenHandle punchLocalRotation(Tweener& tweener, GameObject& object, Vector3 amount,
                               double duration, int vibrato, double elasticity, Options options) {
    return tweener.start(
        targetOf(object),
        tween::punch(localEuler(object), setEuler(object), amount, duration, vibrato, elasticity),
        std::move(options));
}

// Without a scene there is no clock to read, so the tweens stand still until there is one.
void TweenRunner::onUpdate() {
    if (engine::Scene* s = scene()) {
        tweener_->update(s->clock().deltaTime());
    }
}

}  // namespace quorva::tween
