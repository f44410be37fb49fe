#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::tienlen {

// The money box of a seat: the held amount and the win or loss beside it.
// The seat views write the texts; the button has no behaviour.
class ChipInfo final : public ui::View<ChipInfo> {
  public:
    engine::Ref<ui::Text> Holding;
    engine::Ref<ui::Text> TxtWinAmount;
    engine::Ref<ui::Button> holdingInfoButton;
};

}  // namespace quorva::games::tienlen
