#pragma once

#include <memory>
#include <string>

#include "common/context/MediatedView.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceTourModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::dice {

// The host controls: open and close registration, start, stop, reset, invite,
// and two closes. Switches its buttons on by the tournament item and the
// table state; raises one view event per button and sends nothing itself.
class TourDiceControllerView : public common::CloneableView<TourDiceControllerView> {
  public:
    static constexpr ioc::Key<> CLOSE_EVENT{"CLOSE_EVENT"};
    static constexpr ioc::Key<> REGISTRATION_ENABLE_EVENT{"REGISTRATION_ENABLE_EVENT"};
    static constexpr ioc::Key<> REGISTRATION_DISABLE_EVENT{"REGISTRATION_DISABLE_EVENT"};
    static constexpr ioc::Key<> TOUR_START_EVENT{"TOUR_START_EVENT"};
    static constexpr ioc::Key<> TOUR_STOP_EVENT{"TOUR_STOP_EVENT"};
    static constexpr ioc::Key<> TOUR_RESET_EVENT{"TOUR_RESET_EVENT"};
    static constexpr ioc::Key<> TOUR_INVITE_EVENT{"TOUR_INVITE_EVENT"};

    // Wires the eight buttons, then applies the button rules.
    void Init();
    // Registration open: only "close registration"; playing: stop; state 12:
    // start; state 14: reset. The closes and the invitation are left alone.
    void UpdateView();
    void SetMessage(std::string text);

    void Close();
    void RegistrationEnable();
    void RegistrationDisable();
    void TourStart();
    void TourStop();
    void TourReset();
    void TourInvite();

    engine::Ref<ui::Button> CloseButton;
    engine::Ref<ui::Button> CloseBgButton;
    engine::Ref<ui::Button> RegistrationEnableButton;
    engine::Ref<ui::Button> RegistrationDisableButton;
    engine::Ref<ui::Button> TourStartButton;
    engine::Ref<ui::Button> TourStopButton;
    engine::Ref<ui::Button> TourRestButton;
    engine::Ref<ui::Button> TourInviteButton;
    engine::Ref<ui::Text> MessageText;

    engine::NotCopied<std::shared_ptr<IDiceTourModel>> TourModel;
    engine::NotCopied<std::shared_ptr<IDiceStateModel>> DiceStateModel;
};

}  // namespace quorva::games::dice
