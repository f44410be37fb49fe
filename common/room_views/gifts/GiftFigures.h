#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/models/SpineModel.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tweener.h"

namespace quorva::common {

// What gift layers share: the pool of gift figures (idle ones
// wait inactive under the pool holder, running ones show under the use holder,
// new ones are copied from the figure template; the pool never shrinks), a
// gift's skeleton data, and the two legs of a flight.
class GiftFigures {
  public:
    static constexpr std::string_view kThrow = "throw";
    static constexpr std::string_view kAct = "act";
    static constexpr float kFlightSeconds = 1.0F;

    using EventHandler = std::function<void(anim::TrackEntry&, const anim::Event&)>;

    // The first idle figure, or a new copy of the template; none without a
    // scene, holders or template.
    static anim::SkeletonGraphic* Take(engine::Scene* scene, engine::GameObject* pool,
                                       engine::GameObject* use,
                                       const anim::SkeletonGraphic* figure);
    // Back to the pool: re-initialised without overwriting, hidden.
    static void Give(anim::SkeletonGraphic& figure, engine::GameObject* pool);

    // The gift's skeleton data (gift id + "_SkeletonData"); none when the
    // packs do not hold it or it does not parse.
    static std::shared_ptr<const anim::SkeletonData> Skeleton(ISpineModel* spine,
                                                              const std::string& giftId);

    // The throw: the figure shows at `from`, at its own scale, with the gift's data, plays
    // "throw" looping and moves to `to` in one second.
    static void Throw(anim::SkeletonGraphic& figure, std::shared_ptr<const anim::SkeletonData> data,
                      const EventHandler& onEvent, engine::Vector3 from, engine::Vector3 to,
                      tween::Tweener& tweens);
    // The hit: the figure stands at `to` and plays "act" once. Gives how long
    // the hit lasts: the shorter of "act" and `longest`.
    static float Hit(anim::SkeletonGraphic& figure, engine::Vector3 to, float longest);
};

}  // namespace quorva::common
