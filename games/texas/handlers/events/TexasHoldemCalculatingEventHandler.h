#pragma once

#include <memory>

#include "games/texas/handlers/events/TexasEventHandler.h"
#include "games/texas/models/ManagerPlayerModel.h"

namespace quorva::games::texas {

// 126 (104 TexasCalculatingInfo): the showdown result, kept for the table
// screens, which pay the pots out from it.
class TexasHoldemCalculatingEventHandler : public TexasEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        TexasEventHandler::inject(injector);
        ManagerPlayers = injector.get<IManagerPlayerModel>();
    }

    std::shared_ptr<IManagerPlayerModel> ManagerPlayers;

  protected:
    std::string_view name() const override { return "TexasHoldemCalculatingEventHandler"; }
    void entered() override { log::error("TexasHoldemCalculatingEventHandler"); }
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::texas
