#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "games/texas/handlers/events/TexasEventHandler.h"
#include "games/texas/models/ManagerPlayerModel.h"

namespace quorva::games::texas {

// 121 (103 TexasBuyin): a seat's new credit after a buy-in; a user
// holding no seat is ignored.
class TexasHoldemBuyInEventHandler : public TexasEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        TexasEventHandler::inject(injector);
        ManagerPlayers = injector.get<IManagerPlayerModel>();
        UserModel = injector.tryGet<common::IMainUserModel>();
    }

    std::shared_ptr<IManagerPlayerModel> ManagerPlayers;
    std::shared_ptr<common::IMainUserModel> UserModel;

  protected:
    std::string_view name() const override { return "TexasHoldemBuyInEventHandler"; }
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::texas
