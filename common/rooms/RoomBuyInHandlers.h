#pragma once

#include <memory>

#include "common/crosscontext/IBankModel.h"
#include "common/rooms/RoomHandler.h"

namespace quorva::common {

// 72: answers the buy-in screen at once from the bank model; a reply with
// the bank updates the model first.
class RoomBuyInRequestHandler : public RoomHandler {
  public:
    void inject(ioc::Injector& injector) {
        RoomHandler::inject(injector);
        bankModel = injector.get<common::IBankModel>();
    }
    void Execute() override;

    std::shared_ptr<common::IBankModel> bankModel;
};

// 71 with the amount (64-bit); bound by no context, each game binds its own.
class RoomBuyInHandler : public RoomHandler {
  public:
    void Execute() override;
};

}  // namespace quorva::common
