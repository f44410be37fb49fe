#pragma once

#include <memory>

#include "games/dice/handlers/DiceHandler.h"
#include "games/dice/models/IDiceMessageModel.h"
#include "games/dice/models/IDiceSettingModel.h"
#include "games/dice/models/IDiceUserModel.h"

namespace quorva::games::dice {

// 102: asks for the dealer's seat when the credit is above 0 and at least
// the table's requirement; a reply with code 1 adds the server's notice to
// the player's own activity list.
class DiceDealHandler : public DiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        DiceHandler::inject(injector);
        diceUserModel = injector.get<IDiceUserModel>();
        diceMessageModel = injector.get<IDiceMessageModel>();
        diceSettingModel = injector.get<IDiceSettingModel>();
    }
    void Execute() override;

    std::shared_ptr<IDiceUserModel> diceUserModel;
    std::shared_ptr<IDiceMessageModel> diceMessageModel;
    std::shared_ptr<IDiceSettingModel> diceSettingModel;
};

}  // namespace quorva::games::dice
