/*
 * Connects the bonus button to the models and the event bus. Registration hands the view its
 * models, turns a click into a sound and a request to add the wheel's prefab, and redraws the
 * button on countdown and state events.
 */
#include "economy/bonus/views/BonusButtonMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "economy/bonus/BonusStateMachine.h"
#include "economy/bonus/BonusViewModel.h"
#include "platform/ioc/EventDispatcher.h"

namespace quorva::economy {

void BonusButtonMediator::onRegister() {
    auto& v = view();
    // The models are set before Init and UpdateView below, since UpdateView reads the state and
    // the time from them.
    v.BSM = BSM;
    v.timerModel = timerModel;
    listen(v.viewDispatcher(), BonusButtonView::CLICK_EVENT, [this] {
        if (soundModel) {
            soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
        }
        dispatcher().dispatch(common::PrefabEvent::ADD, std::string(BonusViewModel::BonusPrefab));
    });
    for (auto name :
         {ITimerBonusModel::UPDATE, ITimerBonusModel::STOP, BonusStateMachine::STATE_CHANGE}) {
        listen(dispatcher(), name, [this] { view().UpdateView(); });
    }
    v.Init();
    // Draws the current state at once, since events sent before registration were not heard.
    v.UpdateView();
}

}  // namespace quorva::economy
