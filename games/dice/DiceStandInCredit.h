#pragma once

#include <memory>

#include "common/room_views/screens/IStandInTableCredit.h"
#include "games/dice/models/IDiceUserModel.h"
#include "platform/ioc/Injector.h"

namespace quorva::games::dice {

// Stand-in until the dice phone table: the player's dice credit for the
// stand-in table. Goes with the stand-in table.
class DiceStandInCredit : public common::IStandInTableCredit {
  public:
    void inject(ioc::Injector& injector) { userModel = injector.tryGet<IDiceUserModel>(); }
    std::int64_t Credit() const override {
        const auto item = userModel ? userModel->DiceUserItem() : nullptr;
        return item ? item->Credit : 0;
    }

    std::shared_ptr<IDiceUserModel> userModel;
};

}  // namespace quorva::games::dice
