#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::tienlen {

// The desktop money label; its amount text is set in the template.
class DefaultMoneyStreamingInfo final : public ui::View<DefaultMoneyStreamingInfo> {
  public:
    engine::Ref<ui::Text> amount;
};

}  // namespace quorva::games::tienlen
