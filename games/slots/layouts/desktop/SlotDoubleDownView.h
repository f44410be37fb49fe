#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string_view>

#include "common/context/MediatedView.h"
#include "games/slots/models/SlotBonusModel.h"
#include "games/slots/models/SlotDoubleDownModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::slots {

// The desktop gamble: Big (8), Small (7) and the bonus end (107), and one
// line of the bonus win and the dice. A call or collect waits for its answer
// (the next state or a refusal) before the next press is sent, so a double
// click does not stake the next offer.
class SlotDoubleDownView : public common::CloneableView<SlotDoubleDownView> {
  public:
    using Action = std::function<void(std::string_view, const std::any&)>;

    static constexpr std::string_view DOUBLE_DOWN_CLICK_EVENT = "double_down_click_event";
    static constexpr std::string_view BONUS_END_CLICK_EVENT = "bonus_end_click_event";

    void Init();
    void ViewUpdate();
    void DoubleDownClick(std::int32_t whichOne);
    void BonusEndClick();
    // The state moved on, or the slot core refused: the next press sends.
    void Answered();

    engine::Ref<ui::Text> InfoText;
    engine::Ref<ui::Button> BigButton;
    engine::Ref<ui::Button> SmallButton;
    engine::Ref<ui::Button> BonusEndButton;
    engine::NotCopied<std::shared_ptr<ISlotDoubleDownModel>> SlotDoubleDownModel;
    engine::NotCopied<std::shared_ptr<ISlotBonusModel>> SlotBonusModel;
    engine::NotCopied<Action> ActionView;

  private:
    bool claim();

    engine::NotCopied<bool> pending_{false};
};

}  // namespace quorva::games::slots
