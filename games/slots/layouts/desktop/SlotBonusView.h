#pragma once

#include <memory>
#include <string>

#include "common/context/MediatedView.h"
#include "games/slots/models/SlotBonusModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::slots {

// The desktop free-spin panel: one line of the bonus in plain digits.
class SlotBonusView : public common::CloneableView<SlotBonusView> {
  public:
    void ViewUpdate();
    // "TotalAmount::… TotalPoint::… MultiplyBy::… FreeSpinLeft::…/…"
    static std::string Line(const protocol::slots::BonusItem& bonus);

    engine::Ref<ui::Text> InfoText;
    engine::NotCopied<std::shared_ptr<ISlotBonusModel>> SlotBonusModel;
};

}  // namespace quorva::games::slots
