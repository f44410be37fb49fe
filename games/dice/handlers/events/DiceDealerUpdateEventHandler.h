/*
 * Declares a handler that passes a pushed pair of dealers to the dealer model. The base's Execute
 * calls Handle, which uses that model, so inject must run first.
 */
#pragma once

#include <memory>

#include "games/dice/handlers/events/DiceEventHandler.h"
#include "games/dice/models/IDiceDealerModel.h"

namespace quorva::games::dice {

// 164: both dealers (113, then 112).
class DiceDealerUpdateEventHandler : public DiceEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        DiceEventHandler::inject(injector);
        diceDealerModel = injector.get<IDiceDealerModel>();
    }

    std::shared_ptr<IDiceDealerModel> diceDealerModel;

  protected:
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::dice
