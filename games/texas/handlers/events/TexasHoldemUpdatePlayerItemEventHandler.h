#pragma once

#include <memory>

#include "games/texas/handlers/events/TexasEventHandler.h"
#include "games/texas/models/ManagerPlayerModel.h"

namespace quorva::games::texas {

// 127 (111 PlayerItem): one seat's money, status and times; a user holding
// no seat is ignored. Raises nothing.
class TexasHoldemUpdatePlayerItemEventHandler : public TexasEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        TexasEventHandler::inject(injector);
        ManagerPlayers = injector.get<IManagerPlayerModel>();
    }

    std::shared_ptr<IManagerPlayerModel> ManagerPlayers;

  protected:
    std::string_view name() const override { return "TexasHoldemUpdatePlayerItemEventHandler"; }
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::texas
