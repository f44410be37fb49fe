#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tweener.h"

namespace quorva::tween {

template <>
struct ValueTraits<engine::Vector3> {
    using V = engine::Vector3;
    static V add(V a, V b) { return a + b; }
    static V sub(V a, V b) { return a - b; }
    static V scale(V a, double k) { return a * static_cast<float>(k); }
    static double length(V a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
    static V shortestTurn(V d) {
        return {ValueTraits<float>::shortestTurn(d.x), ValueTraits<float>::shortestTurn(d.y),
                ValueTraits<float>::shortestTurn(d.z)};
    }
};

// Tweens of a scene object's transform. The object is the tween's target:
// kill or complete them with tweener.kill(&object) / complete(&object); a
// destroyed object's tweens stop with no completion call.
Target targetOf(engine::GameObject& object);
// For Options::whileShown: whether the scene's last picture showed the object (an endless
// effect on it rests while it is hidden or covered). The object must outlive the tween, as a
// tween's target does.
std::function<bool()> shownOnScreen(const engine::GameObject& object);

TweenHandle moveLocal(Tweener& tweener, engine::GameObject& object, engine::Vector3 to,
                      double duration, Options options = {});
// "From" form: jumps to `from` at once and moves back to where it was.
TweenHandle moveLocalFrom(Tweener& tweener, engine::GameObject& object, engine::Vector3 from,
                          double duration, Options options = {});
TweenHandle moveWorld(Tweener& tweener, engine::GameObject& object, engine::Vector3 to,
                      double duration, Options options = {});
// World y only; x and z stay free for other tweens.
TweenHandle moveWorldY(Tweener& tweener, engine::GameObject& object, float to, double duration,
                       Options options = {});
// Straight segments from the current position through the points.
TweenHandle moveLocalPath(Tweener& tweener, engine::GameObject& object,
                          std::vector<engine::Vector3> points, double duration,
                          Options options = {});
TweenHandle moveWorldPath(Tweener& tweener, engine::GameObject& object,
                          std::vector<engine::Vector3> points, double duration,
                          Options options = {});
TweenHandle scaleTo(Tweener& tweener, engine::GameObject& object, engine::Vector3 to,
                    double duration, Options options = {});
// Local Euler angles in degrees, each axis the shortest way round.
TweenHandle rotateLocal(Tweener& tweener, engine::GameObject& object, engine::Vector3 to,
                        double duration, Options options = {});
// Local Euler angles turned by `change` degrees (any size; loops with
// LoopType::Incremental keep turning).
TweenHandle rotateLocalBy(Tweener& tweener, engine::GameObject& object, engine::Vector3 change,
                          double duration, Options options = {});
TweenHandle punchScale(Tweener& tweener, engine::GameObject& object, engine::Vector3 amount,
                       double duration, int vibrato, double elasticity, Options options = {});
TweenHandle punchLocalPosition(Tweener& tweener, engine::GameObject& object, engine::Vector3 amount,
                               double duration, int vibrato, double elasticity,
                               Options options = {});
TweenHandle punchLocalRotation(Tweener& tweener, engine::GameObject& object, engine::Vector3 amount,
                               double duration, int vibrato, double elasticity,
                               Options options = {});

// Runs a tweener on the scene's scaled frame time, once per frame update.
class TweenRunner final : public engine::Component {
  public:
    explicit TweenRunner(std::shared_ptr<Tweener> tweener) : tweener_(std::move(tweener)) {}
    Tweener& tweener() const { return *tweener_; }
    void onUpdate() override;

  private:
    std::shared_ptr<Tweener> tweener_;
};

}  // namespace quorva::tween
