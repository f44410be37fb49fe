#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::tienlen {

// A money label: the table's label of money held for seats that were left,
// and its clones that fly with money transfers.
class MoneyStreamingInfo final : public ui::View<MoneyStreamingInfo> {
  public:
    engine::Ref<ui::Text> amount;
};

}  // namespace quorva::games::tienlen
