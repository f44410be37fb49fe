#pragma once

#include <memory>

#include "games/dice/layouts/modern/ModernDiceItemView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// A modern box's mediator: a click with credit becomes "action_stepbet" with
// the box (the controls decide bet or move step), without credit
// "show_buyin"; the box's own update, bets, moves, the clickable notice and
// the state redraw the view. No state.
class ModernDiceItemMediator : public ioc::MediatorFor<ModernDiceItemView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void Click(std::uint8_t box);

    std::shared_ptr<IDiceItemModel> diceItemModel;
    std::shared_ptr<IDiceUserModel> diceUserModel;
    std::shared_ptr<IDiceWinModel> diceWinModel;
    std::shared_ptr<IDiceBetMoveHistoryModel> diceBetMoveHistoryModel;
    std::shared_ptr<common::ISoundModel> roomSoundModel;
};

}  // namespace quorva::games::dice
