#pragma once

#include <memory>

#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/views/MobileDiceRoll/MobileDiceRollView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// The dice roll's mediator: hands the view the faces, the sounds and the die
// template, passes every state on, and ends a running shake with the table.
class MobileDiceRollMediator : public ioc::MediatorFor<MobileDiceRollView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<IDiceWinModel> winModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<IDiceStateModel> diceStateModel;
    std::shared_ptr<engine::Resources> resources;
    std::shared_ptr<ui::SpriteSource> sprites;
};

}  // namespace quorva::games::dice
