#pragma once

#include <memory>

#include "games/dice/handlers/DiceHandler.h"
#include "games/dice/models/IDiceTourUserListModel.h"

namespace quorva::games::dice {

// 115: asks for the tournament's contestants; the reply's list (127)
// replaces the held one.
class DiceTourUserListHandler : public DiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        DiceHandler::inject(injector);
        diceTourUserListModel = injector.get<IDiceTourUserListModel>();
    }
    void Execute() override;

    std::shared_ptr<IDiceTourUserListModel> diceTourUserListModel;
};

}  // namespace quorva::games::dice
