#pragma once

#include <memory>

#include "games/dice/layouts/desktop/DiceRollView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// The dice's mediator: every "state_change" goes to the roll view's table.
class DiceRollMediator : public ioc::MediatorFor<DiceRollView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<IDiceWinModel> winModel;
    std::shared_ptr<const ui::SpriteSource> sprites;
    std::shared_ptr<engine::IRandom> random;
};

}  // namespace quorva::games::dice
