#pragma once

#include <memory>

#include "common/behaviours/ScoreManager.h"
#include "common/context/MediatedView.h"
#include "games/slots/models/SlotBonusModel.h"
#include "games/slots/models/SlotModel.h"
#include "games/slots/models/SlotStateModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::slots {

// The free-spin panel: the spins left, the multiplier and the bonus's total
// win, and the start button while the bonus waits for its first spin.
class MobileSlotBonusView : public common::CloneableView<MobileSlotBonusView> {
  public:
    static constexpr ioc::Key<> START_FREE_SPIN{"start_free_spin"};

    void Init();
    void ViewUpdate();
    void UpdateSpinLeft();
    void OnClickStart();

    engine::Ref<common::ScoreManager> TxtWinAmount;
    engine::Ref<ui::Text> TxtSpinLeft;
    engine::Ref<ui::Text> TxtMultip;
    engine::Ref<ui::Button> BtnStart;

    engine::NotCopied<std::shared_ptr<ISlotBonusModel>> slotBonusModel;
    engine::NotCopied<std::shared_ptr<ISlotStateModel>> slotStateModel;
    engine::NotCopied<std::shared_ptr<ISlotModel>> slotModel;
};

}  // namespace quorva::games::slots
