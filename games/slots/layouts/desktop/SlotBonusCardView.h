#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "common/context/MediatedView.h"
#include "games/slots/models/SlotBonusCardModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::slots {

// The desktop pick-a-card board: twenty buttons showing the cards' values in
// plain digits and the state by name. Every press sends its card index.
class SlotBonusCardView : public common::CloneableView<SlotBonusCardView> {
  public:
    using Action = std::function<void(const protocol::slots::BonusCardItem&)>;
    static constexpr int kCards = 20;

    void Init();
    void StateChange(std::int32_t state);
    void BonusCardUpdate();
    void ChooseBonusClick(int whichButton);

    engine::Ref<ui::Button> OneButton, TwoButton, ThreeButton, FourButton, FiveButton, SixButton,
        SevenButton, EightButton, NineButton, TenButton, ElevenButton, TwelveButton, ThirteenButton,
        FourTeenButton, FifteenButton, SixteenButton, SeventeenButton, EighteenButton,
        NineteenButton, TwentyButton, TwentyoneButton;
    engine::Ref<ui::Text> InfoText;
    engine::NotCopied<std::shared_ptr<ISlotBonusCardModel>> SlotBonusCardModel;
    engine::NotCopied<Action> ActionView;

  private:
    std::array<engine::Ref<ui::Button>*, kCards> cards();
};

}  // namespace quorva::games::slots
