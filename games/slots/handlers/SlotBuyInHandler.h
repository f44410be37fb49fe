#pragma once

#include <memory>

#include "common/crosscontext/IBankModel.h"
#include "games/slots/handlers/SlotHandler.h"
#include "games/slots/models/SlotUserModel.h"

namespace quorva::games::slots {

// 71 with the amount (64-bit): buys credit in the room. A good reply sets
// the credit from key 72 and the bank, then closes the dialog; a refusal
// shows the server's text and dispatches "buyin_fail", which frees the
// dialog for another try.
class SlotBuyInHandler : public SlotHandler {
  public:
    void inject(ioc::Injector& injector) {
        SlotHandler::inject(injector);
        slotUserModel = injector.get<ISlotUserModel>();
        bankModel = injector.get<common::IBankModel>();
    }
    void Execute() override;

    std::shared_ptr<ISlotUserModel> slotUserModel;
    std::shared_ptr<common::IBankModel> bankModel;
};

}  // namespace quorva::games::slots
