#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tweener.h"

namespace quorva::games::tienlen {

// Slides its object to a local position and settles it there: at the end the
// object takes the place and size of a placeholder made at the destination,
// with its anchors fitted to its corners. Moves run on the object's own
// tweener, stepped by the scene clock.
class MovableObject final : public engine::Cloneable<MovableObject> {
  public:
    // A later move does not stop an earlier one; every completion calls the
    // callback given last.
    void Move(engine::Vector3 destination, float time,
              std::function<void()> callBackAfterMoveCompleted);
    void Stop() { Stop(true); }
    // finishTween: land at once (the callback runs); otherwise leave the object
    // where the move stood. Nothing when no move runs.
    void Stop(bool finishTween);

    bool IsMoving() const { return _tweener.active(); }

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

  private:
    struct Running {
        tween::TweenHandle tween;
        engine::Ref<engine::GameObject> placeholder;
    };
    void land(const engine::Ref<engine::GameObject>& placeholder);
    void dropPlaceholder(const engine::Ref<engine::GameObject>& placeholder);

    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweens_;
    engine::NotCopied<tween::TweenHandle> _tweener;
    engine::NotCopied<std::function<void()>> _callBackAfterMoveCompleted;
    engine::NotCopied<std::vector<Running>> running_;
};

}  // namespace quorva::games::tienlen
