#pragma once

#include <memory>

#include "games/texas/handlers/events/TexasEventHandler.h"
#include "games/texas/models/ManagerPlayerModel.h"

namespace quorva::games::texas {

// 124 (106 TexasGameInfo): the table state, board and pots; a new betting
// round; IsGatherChip when the pots changed.
class TexasHoldemGameInfoEventHandler : public TexasEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        TexasEventHandler::inject(injector);
        ManagerPlayer = injector.get<IManagerPlayerModel>();
    }

    std::shared_ptr<IManagerPlayerModel> ManagerPlayer;

  protected:
    std::string_view name() const override { return "TexasHoldemGameInfoEventHandler"; }
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::texas
