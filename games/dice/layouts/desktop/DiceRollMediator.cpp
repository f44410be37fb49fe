/*
 * Hands the dice view its result model, sprites and random source, then forwards state codes to
 * it. Removal stops and hides the dice.
 */
#include "games/dice/layouts/desktop/DiceRollMediator.h"

#include "games/dice/views/DiceViewKeys.h"

namespace quorva::games::dice {

void DiceRollMediator::inject(ioc::Injector& injector) {
    winModel = injector.tryGet<IDiceWinModel>();
    sprites = injector.tryGet<ui::SpriteSource>();
    random = injector.tryGet<engine::IRandom>();
}

void DiceRollMediator::onRegister() {
    auto& v = view();
    v.winModel = winModel;
    v.sprites = sprites;
    // Without an injected source the view keeps what it has, and init creates one if needed.
    if (random) {
        v.random = random;
    }
    listen(dispatcher(), DiceViewKeys::STATE_CHANGE,
           [this](const std::int32_t& state) { view().StateChange(state); });
    v.init();
}

void DiceRollMediator::onRemove() {
    view().OnRemove();
}

}  // namespace quorva::games::dice
