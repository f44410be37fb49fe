#pragma once

#include <memory>

#include "common/behaviours/ScoreManager.h"
#include "common/context/MediatedView.h"
#include "games/slots/models/SlotBonusModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"

namespace quorva::games::slots {

// The bonus-end panel: counts to the bonus's total win.
class MobileSlotBonusEndView : public common::CloneableView<MobileSlotBonusEndView> {
  public:
    void UpdateView();

    engine::Ref<common::ScoreManager> TxtMoney;
    engine::NotCopied<std::shared_ptr<ISlotBonusModel>> slotBonusModel;
};

}  // namespace quorva::games::slots
