#pragma once

#include <memory>

#include "economy/bank/IBankModel.h"
#include "games/slots/models/SlotUserModel.h"
#include "games/slots/services/SlotHandler.h"

namespace quorva::slots {

// 71 with the amount (64-bit): buys credit in the room. A good reply sets
// the credit from key 72 and the bank, then closes the dialog; a refusal
// shows the server's text and dispatches "buyin_fail", which frees the
// dialog for another try.
class SlotBuyInHandler : public SlotHandler {
  public:
    void inject(ioc::Injector& injector) {
        SlotHandler::inject(injector);
        slotUserModel = injector.get<ISlotUserModel>();
        bankModel = injector.get<economy::IBankModel>();
    }
    void Execute() override;

    std::shared_ptr<ISlotUserModel> slotUserModel;
    std::shared_ptr<economy::IBankModel> bankModel;
};

}  // namespace quorva::slots
