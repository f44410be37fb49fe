/*
 * Declares the handler that ends the draw by joining six models: setting, wins and user are read,
 * while messages, history and state are written. Handle uses them without null checks, so inject
 * must run before an event arrives.
 */
#pragma once

#include <memory>

#include "games/dice/handlers/events/DiceEventHandler.h"
#include "games/dice/models/IDiceHistoryModel.h"
#include "games/dice/models/IDiceMessageModel.h"
#include "games/dice/models/IDiceSettingModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceUserModel.h"
#include "games/dice/models/IDiceWinModel.h"

namespace quorva::games::dice {

// 172: all three dice (106 to 108): result rows and a history row once a
// table setting is held, then state 8.
class DiceDrawDoneEventHandler : public DiceEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        DiceEventHandler::inject(injector);
        diceSettingModel = injector.get<IDiceSettingModel>();
        diceWinModel = injector.get<IDiceWinModel>();
        diceMessageModel = injector.get<IDiceMessageModel>();
        diceHistoryModel = injector.get<IDiceHistoryModel>();
        diceUserModel = injector.get<IDiceUserModel>();
        diceStateModel = injector.get<IDiceStateModel>();
    }

    // Supplies the current game id; its item may be null until a table setting is stored.
    std::shared_ptr<IDiceSettingModel> diceSettingModel;
    // Only read here, for the faces shown in the messages.
    std::shared_ptr<IDiceWinModel> diceWinModel;
    std::shared_ptr<IDiceMessageModel> diceMessageModel;
    std::shared_ptr<IDiceHistoryModel> diceHistoryModel;
    std::shared_ptr<IDiceUserModel> diceUserModel;
    // Written last, after any rows are added.
    std::shared_ptr<IDiceStateModel> diceStateModel;

  protected:
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::dice
