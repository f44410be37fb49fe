/*
 * Feeds the history view: inject fetches the two models, and onRegister passes them on, hides the
 * row template through Init and then listens for history updates. The update brings no item along;
 * the view takes the front one from the model itself. inject therefore has to come before
 * onRegister.
 */
#pragma once

#include <memory>

#include "games/slots/models/SlotHistoryModel.h"
#include "games/slots/models/SlotModel.h"
#include "games/slots/views/MobileSlotSidePanels/MobileSlotHistoryView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::slots {

// The history list's mediator: one row per "slot_history_update".
class MobileSlotHistoryMediator : public ioc::MediatorFor<MobileSlotHistoryView> {
  public:
    void inject(ioc::Injector& injector) {
        historyModel = injector.tryGet<ISlotHistoryModel>();
        slotModel = injector.tryGet<ISlotModel>();
    }
    void onRegister() override {
        // The view reads both models when an update arrives, so they must be in place before
        // listening starts.
        view().slotModel = slotModel;
        view().historyModel = historyModel;
        view().Init();
        listen(dispatcher(), ioc::EventKeyView(SlotHistoryModel::HISTORY_UPDATE),
               [this] { view().HistoryUpdate(); });
    }

    std::shared_ptr<ISlotHistoryModel> historyModel;
    std::shared_ptr<ISlotModel> slotModel;
};

}  // namespace quorva::games::slots
