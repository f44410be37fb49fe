#pragma once

#include <vector>

#include "games/texas/views/objects/TexasCenterPotVO.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/PointerEvents.h"

namespace quorva::games::texas {

// The press control of the centre-pot list: while a finger is down the lines
// holding money show and the arrow turns over; on release every line hides.
class CenterPotOnPointer final : public ui::View<CenterPotOnPointer>,
                                 public ui::PointerDownHandler,
                                 public ui::PointerUpHandler {
  public:
    void onPointerDown(const ui::PointerEventData& e) override;
    void onPointerUp(const ui::PointerEventData& e) override;

    engine::Ref<engine::GameObject> ArrowObj;
    std::vector<engine::Ref<TexasCenterPotVO>> CenterPots;
};

}  // namespace quorva::games::texas
