#pragma once

#include <memory>

#include "games/dice/handlers/events/DiceEventHandler.h"
#include "games/dice/models/IDiceUserModel.h"

namespace quorva::games::dice {

// 163: one player's result (109); only the player's own item changes the
// credit; "event_user_win" for every item.
class DiceUserWinEventHandler : public DiceEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        DiceEventHandler::inject(injector);
        diceUserModel = injector.get<IDiceUserModel>();
    }

    std::shared_ptr<IDiceUserModel> diceUserModel;

  protected:
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::dice
