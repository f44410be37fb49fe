#pragma once

#include <cstdint>

#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::texas {

// One line of the centre-pot list: caption (the template's) and amount. It
// records whether it holds money; its visibility is CenterPotOnPointer's.
class TexasCenterPotVO final : public ui::View<TexasCenterPotVO> {
  public:
    void SetData(std::int64_t value);

    engine::Ref<ui::Text> TxtPotName;
    engine::Ref<ui::Text> TxtPotValue;
    bool HaveValue = false;
    std::int64_t PotValue = 0;
};

}  // namespace quorva::games::texas
