#pragma once

#include <memory>
#include <string>

#include "games/slots/handlers/SlotHandler.h"
#include "games/slots/models/SlotStateModel.h"
#include "protocol/slots/SlotCodes.h"

namespace quorva::games::slots {

// Base of the server event handlers: the state model, and the state set
// last.
class SlotEventHandler : public SlotHandler {
  public:
    void inject(ioc::Injector& injector) {
        SlotHandler::inject(injector);
        SlotStateModel = injector.get<ISlotStateModel>();
    }

    std::shared_ptr<ISlotStateModel> SlotStateModel;

  protected:
    void setState(protocol::SlotStateCode state) const {
        SlotStateModel->GameState(static_cast<std::int32_t>(state));
    }
};

}  // namespace quorva::games::slots
