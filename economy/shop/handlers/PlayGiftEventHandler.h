#pragma once

#include <memory>

#include "common/service/ServiceHandler.h"
#include "economy/shop/IShopStateMachine.h"

namespace quorva::economy {

// 211 (server event): a played gift (35: PlayGiftItem) handed to the machine,
// which passes it on as "SHOW_GLOBAL_GIFT" once the shop is ready. Sends
// nothing.
class PlayGiftEventHandler : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        SM = injector.get<IShopStateMachine>();
    }
    void Execute() override;

    std::shared_ptr<IShopStateMachine> SM;
};

}  // namespace quorva::economy
