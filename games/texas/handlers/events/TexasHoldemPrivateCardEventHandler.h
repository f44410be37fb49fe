#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "games/texas/handlers/events/TexasEventHandler.h"
#include "games/texas/models/ManagerPlayerModel.h"

namespace quorva::games::texas {

// 129 (114 CardItem): the own hole cards; ignored while the own player
// holds no seat. Acts before the first status.
class TexasHoldemPrivateCardEventHandler : public TexasEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        TexasEventHandler::inject(injector);
        ManagerPlayers = injector.get<IManagerPlayerModel>();
        UserModel = injector.tryGet<common::IMainUserModel>();
    }

    std::shared_ptr<IManagerPlayerModel> ManagerPlayers;
    std::shared_ptr<common::IMainUserModel> UserModel;

  protected:
    std::string_view name() const override { return "TexasHoldemPrivateCardEventHandler"; }
    bool gated() const override { return false; }
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::texas
