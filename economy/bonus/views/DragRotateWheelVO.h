#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/PointerEvents.h"

namespace quorva::economy {

// Turns the idle wheel by hand: a drag turns Target by the angle between the
// press direction and the pointer's direction from Target's centre, clockwise
// when the pointer lies further right than the press.
class DragRotateWheelVO : public ui::View<DragRotateWheelVO>,
                          public ui::PointerDownHandler,
                          public ui::PointerUpHandler,
                          public ui::DragHandler {
  public:
    void onPointerDown(const ui::PointerEventData& e) override;
    void onPointerUp(const ui::PointerEventData& e) override;
    void onDrag(const ui::PointerEventData& e) override;

    engine::Ref<engine::GameObject> Target;
    bool isAllowDrag = true;
    bool isDrag = false;
    engine::Vector3 touchPos{};
    float currentAngle = 0;

  private:
    engine::Vector3 directionTo(ui::Vec2 pointer) const;
};

}  // namespace quorva::economy
