#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "games/dice/layouts/modern/ModernDiceGroupBottomView.h"
#include "games/dice/models/IDiceDealerModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// The bottom group's mediator: box steps ("action_stepbet") and the Bet,
// Move and percent presses become the room's selection and its codes 100 and
// 101. In move mode a move is built from two box clicks; the first box is
// held in `_DiceTemple` (not clickable meanwhile) and lives with this screen.
class ModernDiceGroupBottomMediator : public ioc::MediatorFor<ModernDiceGroupBottomView> {
  public:
    // The caption of a box: "" below 1, "small" for 7, "big" for 8, else its number.
    static std::string ConvertBetOn(std::int32_t box);

    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;
    void OnClickDice(std::int32_t box);
    void CheckBet();
    void CheckMove();
    void OnPercen(std::int32_t percent);

    std::shared_ptr<IDiceUserModel> diceUserModel;
    std::shared_ptr<IDiceDealerModel> diceDealerModel;
    std::shared_ptr<IDiceStateModel> diceStateModel;
    std::shared_ptr<common::ISoundModel> roomSoundModel;
    std::int32_t _DiceTemple = -1;

  private:
    bool noCredit() const;
    bool playing() const;
    void clickable(std::int32_t box, bool on);
};

}  // namespace quorva::games::dice
