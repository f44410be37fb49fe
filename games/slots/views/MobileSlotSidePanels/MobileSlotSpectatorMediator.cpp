/*
 * Connects the spectator banner to its models and turns its return press into a dispatch of the
 * Status operation.
 */
#include "games/slots/views/MobileSlotSidePanels/MobileSlotSpectatorMediator.h"

#include <string>

#include "protocol/slots/SlotCodes.h"

namespace quorva::games::slots {

void MobileSlotSpectatorMediator::inject(ioc::Injector& injector) {
    slotModel = injector.tryGet<ISlotModel>();
    roomSoundModel = injector.tryGet<common::ISoundModel>();
    gameViewModel = injector.tryGet<common::IViewModel>();
}

void MobileSlotSpectatorMediator::onRegister() {
    // Init writes the banner text from slotModel, and only then, so the model must be set before
    // it runs.
    view().slotModel = slotModel;
    view().roomSoundModel = roomSoundModel;
    listen(view().viewDispatcher(), MobileSlotSpectatorView::STOP_WATCHING_CLICK, [this] {
        dispatcher().dispatch(ioc::keyOf(protocol::SlotOperationCode::Status), std::string());
    });
    view().Init();
}

}  // namespace quorva::games::slots
