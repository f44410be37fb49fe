/*
 * Shows a bonus's two totals, read from a model that the mediator sets before the first draw.
 */
#pragma once

#include <memory>

#include "common/context/MediatedView.h"
#include "games/slots/models/SlotBonusModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::slots {

// The desktop bonus end: "Wins:: <amount> <points>".
class SlotBonusEndView : public common::CloneableView<SlotBonusEndView> {
  public:
    // Changes nothing while the model, its bonus or InfoText is missing.
    void ViewUpdate();

    engine::Ref<ui::Text> InfoText;
    engine::NotCopied<std::shared_ptr<ISlotBonusModel>> SlotBonusModel;
};

}  // namespace quorva::games::slots
