/*
 * Wires the host's buttons from one table and works out which of them can be pressed. A click runs
 * a member function that dispatches its event on the view's dispatcher, and the models are only
 * read. UpdateView recomputes its five switches from scratch, so it can be repeated at will.
 */
#include "games/dice/tournament/TourDiceController/TourDiceControllerView.h"

#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {
namespace {

using V = TourDiceControllerView;

// Pairs a button field with the method its click runs. Both are member pointers, so one constant
// table serves every instance of the view, and the two close buttons can share Close.
struct Wiring {
    engine::Ref<ui::Button> V::*button;
    void (V::*raise)();
};

constexpr Wiring kButtons[] = {
    {&V::CloseButton, &V::Close},
    {&V::CloseBgButton, &V::Close},
    {&V::RegistrationEnableButton, &V::RegistrationEnable},
    {&V::RegistrationDisableButton, &V::RegistrationDisable},
    {&V::TourStartButton, &V::TourStart},
    {&V::TourStopButton, &V::TourStop},
    {&V::TourRestButton, &V::TourReset},
    {&V::TourInviteButton, &V::TourInvite},
};

void enable(const engine::Ref<ui::Button>& button, bool on) {
    if (auto* b = button.get()) {
        b->setEnabled(on);
    }
}

}  // namespace

void TourDiceControllerView::Init() {
    for (const Wiring& w : kButtons) {
        if (auto* b = (this->*w.button).get()) {
            b->onClick.replace([this, raise = w.raise] { (this->*raise)(); });
        }
    }
    UpdateView();
}

void TourDiceControllerView::UpdateView() {
    const auto& item = TourModel ? TourModel->DiceTourItem() : nullptr;
    // No item counts as registration closed: the enable button is on, the disable and stop buttons
    // are off.
    const bool open = item && item->IsAllowRegister;
    enable(RegistrationEnableButton, !open);
    enable(RegistrationDisableButton, open);
    enable(TourStopButton, item && item->IsTourStarting);
    // Start and reset test the same number, so they are never on together: 12 allows start, 14
    // allows reset, and the 0 used without a state model allows neither.
    const std::int32_t state = DiceStateModel ? DiceStateModel->GameState() : 0;
    enable(TourStartButton,
           state == static_cast<std::int32_t>(DiceStateCode::state_tour_initialize));
    enable(TourRestButton,
           state == static_cast<std::int32_t>(DiceStateCode::state_tour_show_winner));
}

void TourDiceControllerView::SetMessage(std::string text) {
    if (auto* t = MessageText.get()) {
        // Rich text is switched off before the text goes in, so markup characters show as they
        // are.
        t->setRichText(false);
        t->setText(std::move(text));
    }
}

void TourDiceControllerView::Close() {
    viewDispatcher().dispatch(CLOSE_EVENT);
}
void TourDiceControllerView::RegistrationEnable() {
    viewDispatcher().dispatch(REGISTRATION_ENABLE_EVENT);
}
void TourDiceControllerView::RegistrationDisable() {
    viewDispatcher().dispatch(REGISTRATION_DISABLE_EVENT);
}
void TourDiceControllerView::TourStart() {
    viewDispatcher().dispatch(TOUR_START_EVENT);
}
void TourDiceControllerView::TourStop() {
    viewDispatcher().dispatch(TOUR_STOP_EVENT);
}
void TourDiceControllerView::TourReset() {
    viewDispatcher().dispatch(TOUR_RESET_EVENT);
}
void TourDiceControllerView::TourInvite() {
    viewDispatcher().dispatch(TOUR_INVITE_EVENT);
}

}  // namespace quorva::games::dice
