#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/PointerEvents.h"

namespace quorva::common {

// Moves the object with the pointer while it is dragged.
class Drag final : public engine::Cloneable<Drag>,
                   public ui::BeginDragHandler,
                   public ui::DragHandler {
  public:
    void onBeginDrag(const ui::PointerEventData& e) override;
    void onDrag(const ui::PointerEventData& e) override;

    engine::Vector3 offset{};

  private:
    void follow(const ui::PointerEventData& e);
};

}  // namespace quorva::common
