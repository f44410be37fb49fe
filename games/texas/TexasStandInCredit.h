#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "common/room_views/screens/IStandInTableCredit.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "platform/ioc/Injector.h"

namespace quorva::games::texas {

// Stand-in until the phone table: the own seat's chips for the stand-in
// table, 0 while the player holds no seat. Goes with the stand-in table.
class TexasStandInCredit : public common::IStandInTableCredit {
  public:
    void inject(ioc::Injector& injector) {
        players = injector.tryGet<IManagerPlayerModel>();
        user = injector.tryGet<common::IMainUserModel>();
    }
    std::int64_t Credit() const override;

    std::shared_ptr<IManagerPlayerModel> players;
    std::shared_ptr<common::IMainUserModel> user;
};

}  // namespace quorva::games::texas
