/*
 * Connects the shop button to the rest of the shop: a click plays a sound and asks for the shop
 * prefab to be added. State changes are only logged.
 */
#include "economy/shop/views/ShopButtonMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "economy/shop/ShopEvent.h"
#include "economy/shop/ShopViewModel.h"
#include "platform/log/Log.h"

namespace quorva::economy {

void ShopButtonMediator::onRegister() {
    view().StateMachine = SM;
    listen(view().viewDispatcher(), ShopButtonView::CLICK_EVENT, [this] {
        // The sound model is optional; the shop opens without it.
        if (soundModel) {
            soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
        }
        dispatcher().dispatch(common::PrefabEvent::ADD, std::string(ShopViewModel::ShopPrefab));
    });
    listen(dispatcher(), ShopEvent::STATE_CHANGE, [](const ShopStates& state) {
        log::info("ShopButtonMediator:: state " + fsm::describe(state));
    });
    view().Init();
}

}  // namespace quorva::economy
