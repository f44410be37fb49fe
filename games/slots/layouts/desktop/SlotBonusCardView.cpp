/*
 * Numbers the buttons from 1 by their place in one array. Wiring and drawing both walk that array,
 * so the button that shows card k also sends index k.
 */
#include "games/slots/layouts/desktop/SlotBonusCardView.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "protocol/slots/SlotCodes.h"

namespace quorva::games::slots {

// The order is the card index: the first entry is card 1, the last card 20.
std::array<engine::Ref<ui::Button>*, SlotBonusCardView::kCards> SlotBonusCardView::cards() {
    return {&OneButton,     &TwoButton,       &ThreeButton,    &FourButton,     &FiveButton,
            &SixButton,     &SevenButton,     &EightButton,    &NineButton,     &TenButton,
            &ElevenButton,  &TwelveButton,    &ThirteenButton, &FourTeenButton, &FifteenButton,
            &SixteenButton, &SeventeenButton, &EighteenButton, &NineteenButton, &TwentyButton};
}

void SlotBonusCardView::Init() {
    int k = 1;
    for (auto* button : cards()) {
        if (*button) {
            (*button)->onClick.replace([this, k] { ChooseBonusClick(k); });
        }
        // Counts unset buttons too, so with the third one missing the fourth is still card 4.
        ++k;
    }
    BonusCardUpdate();
}

void SlotBonusCardView::StateChange(std::int32_t state) {
    if (InfoText) {
        InfoText->setText("CurrentState:: " +
                          protocol::codeText(static_cast<protocol::SlotStateCode>(state)));
    }
}

// A card the model lacks leaves its button's text as it is.
void SlotBonusCardView::BonusCardUpdate() {
    const std::shared_ptr<ISlotBonusCardModel>& model = SlotBonusCardModel;
    if (!model) {
        return;
    }
    int k = 1;
    for (auto* button : cards()) {
        const BonusCard card = model->FindByIndex(k);
        // An unset button, or one with no text beneath it, is passed over.
        auto* text = *button ? (*button)->gameObject().getComponentInChildren<ui::Text>() : nullptr;
        if (card && text != nullptr) {
            text->setText(std::to_string(card->Value));
        }
        ++k;
    }
}

void SlotBonusCardView::ChooseBonusClick(int whichButton) {
    // Only the index is filled in; the other fields keep their defaults.
    protocol::slots::BonusCardItem card;
    card.Index = whichButton;
    const Action& act = ActionView;
    if (act) {
        act(card);
    }
}

}  // namespace quorva::games::slots
