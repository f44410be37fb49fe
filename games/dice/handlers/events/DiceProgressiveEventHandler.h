/*
 * Declares the handler that passes a pushed pot to the progressive model. inject has to run before
 * Handle, which uses the model pointer without testing it.
 */
#pragma once

#include <memory>

#include "games/dice/handlers/events/DiceEventHandler.h"
#include "games/dice/models/IDiceProgressiveModel.h"

namespace quorva::games::dice {

// 181: the golden pot (126).
class DiceProgressiveEventHandler : public DiceEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        DiceEventHandler::inject(injector);
        diceProgressiveModel = injector.get<IDiceProgressiveModel>();
    }

    std::shared_ptr<IDiceProgressiveModel> diceProgressiveModel;

  protected:
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::dice
