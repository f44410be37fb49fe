/*
 * Connects the stop-watching prompt to the models that inject fetched beforehand and dispatches
 * the Status operation when its back button is pressed.
 */
#include "games/slots/views/MobileSlotSidePanels/MobileSlotStopWatchingMediator.h"

#include <string>

#include "protocol/slots/SlotCodes.h"

namespace quorva::games::slots {

void MobileSlotStopWatchingMediator::inject(ioc::Injector& injector) {
    slotModel = injector.tryGet<ISlotModel>();
    roomSoundModel = injector.tryGet<common::ISoundModel>();
    gameViewModel = injector.tryGet<common::IViewModel>();
}

void MobileSlotStopWatchingMediator::onRegister() {
    view().slotModel = slotModel;
    view().roomSoundModel = roomSoundModel;
    view().Init();
    // No latch stands between press and dispatch, so two presses send two requests.
    listen(view().viewDispatcher(), MobileSlotStopWatchingView::STOP_WATCHING_CLICK, [this] {
        dispatcher().dispatch(ioc::keyOf(protocol::SlotOperationCode::Status), std::string());
    });
}

}  // namespace quorva::games::slots
