#pragma once

#include <memory>

#include "common/crosscontext/IBankModel.h"
#include "games/tienlen/handlers/TienLenHandler.h"

namespace quorva::games::tienlen {

// 71 with the amount: {0: RoomType, 64: room id, 68: amount}. The reply's
// bank item (71) goes to the bank; a refusal shows the server's text and
// dispatches "buyin_fail". The seat's credit comes with event 121.
class TienLenBuyInHandler : public TienLenHandler {
  public:
    void inject(ioc::Injector& injector) {
        TienLenHandler::inject(injector);
        bankModel = injector.tryGet<common::IBankModel>();
    }
    void Execute() override;

    std::shared_ptr<common::IBankModel> bankModel;
};

}  // namespace quorva::games::tienlen
