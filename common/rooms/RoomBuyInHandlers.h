#pragma once

#include <memory>

#include "common/rooms/RoomHandler.h"
#include "economy/bank/IBankModel.h"

namespace quorva::common {

// 72: answers the buy-in screen at once from the bank model; a reply with
// the bank updates the model first.
class RoomBuyInRequestHandler : public RoomHandler {
  public:
    void inject(ioc::Injector& injector) {
        RoomHandler::inject(injector);
        bankModel = injector.get<economy::IBankModel>();
    }
    void Execute() override;

    std::shared_ptr<economy::IBankModel> bankModel;
};

// 71 with the amount (64-bit); bound by no context, each game binds its own.
class RoomBuyInHandler : public RoomHandler {
  public:
    void Execute() override;
};

}  // namespace quorva::common
