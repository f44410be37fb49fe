#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::tienlen {

// A desktop seat's chip box: the held credit; the button has no behaviour.
class DefaultChipInfo final : public ui::View<DefaultChipInfo> {
  public:
    engine::Ref<ui::Text> Holding;
    engine::Ref<ui::Button> holdingInfoButton;
};

}  // namespace quorva::games::tienlen
