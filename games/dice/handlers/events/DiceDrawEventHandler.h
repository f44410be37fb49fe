/*
 * Handles the draw of a single die, with the die number fixed at compile time. The base passes in
 * a server event; Handle picks the matching key and state, checks the face, stores the die and
 * then advances the state.
 */
#pragma once

#include <memory>

#include "games/dice/handlers/events/DiceEventHandler.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceWinModel.h"

namespace quorva::games::dice {

// 169, 170, 171: die `Which` (key 106, 107 or 108) is stored, then the state
// of that draw is set. A face outside 1 to 6 is dropped, state included.
template <int Which>
class DiceDrawEventHandler : public DiceEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        DiceEventHandler::inject(injector);
        diceWinModel = injector.get<IDiceWinModel>();
        diceStateModel = injector.get<IDiceStateModel>();
    }

    std::shared_ptr<IDiceWinModel> diceWinModel;
    std::shared_ptr<IDiceStateModel> diceStateModel;

  protected:
    void Handle(const protocol::Event& pushed) override {
        using protocol::dice::DiceKeys;
        // Both tables are indexed by Which - 1, so Which must be 1 to 3 and their orders must
        // match: 2 selects Die2 and state_draw2.
        static constexpr protocol::dice::JsonKey<DiceWinItem> keys[] = {
            DiceKeys::Die1, DiceKeys::Die2, DiceKeys::Die3};
        static constexpr DiceStateCode states[] = {
            DiceStateCode::state_draw1, DiceStateCode::state_draw2, DiceStateCode::state_draw3};
        const auto name = "DiceDraw" + std::to_string(Which) + "EventHandler";
        const auto die = value(pushed, keys[Which - 1], name);
        if (!die || !isFace(die->WhichDice, name)) {
            return;
        }
        // The die is stored before the state changes, so code reacting to the new state can
        // already read it.
        diceWinModel->UpdateDiceWin(Which, *die);
        diceStateModel->GameState(static_cast<std::int32_t>(states[Which - 1]));
    }
};

}  // namespace quorva::games::dice
