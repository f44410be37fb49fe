/*
 * Supplies the roll view with its models, sprites and starting state, then forwards each
 * STATE_CHANGE value to it.
 */
#include "games/dice/views/MobileDiceRoll/MobileDiceRollMediator.h"

#include "games/dice/views/DiceViewKeys.h"

namespace quorva::games::dice {

void MobileDiceRollMediator::inject(ioc::Injector& injector) {
    winModel = injector.tryGet<IDiceWinModel>();
    soundModel = injector.tryGet<common::ISoundModel>();
    diceStateModel = injector.tryGet<IDiceStateModel>();
    resources = injector.tryGet<engine::Resources>();
    sprites = injector.tryGet<ui::SpriteSource>();
}

void MobileDiceRollMediator::onRegister() {
    auto& v = view();
    v.soundModel = soundModel;
    v.winModel = winModel;
    v.resources = resources;
    v.sprites = sprites;
    // init ends by applying CurrentState, so the state must be set before that call; without a
    // state model it is 0.
    v.CurrentState = diceStateModel ? diceStateModel->GameState() : 0;
    listen(dispatcher(), DiceViewKeys::STATE_CHANGE,
           [this](const std::int32_t& state) { view().StateChange(state); });
    v.init();
}

void MobileDiceRollMediator::onRemove() {
    // The view's OnRemove only destroys the dice, so the shaking loop is ended here.
    if (soundModel) {
        soundModel->StopLoopSound(std::string(common::SoundModel::SOUND_SHAKE_DICE));
    }
    view().OnRemove();
}

}  // namespace quorva::games::dice
