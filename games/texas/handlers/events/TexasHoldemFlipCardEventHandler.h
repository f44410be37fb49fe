#pragma once

#include <memory>

#include "games/texas/handlers/events/TexasEventHandler.h"
#include "games/texas/models/ManagerPlayerModel.h"

namespace quorva::games::texas {

// 125 (105 TexasFlipCardInfo): the hole cards shown at the showdown, by
// server seat; the seats beyond nine are ignored.
class TexasHoldemFlipCardEventHandler : public TexasEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        TexasEventHandler::inject(injector);
        ManagerPlayer = injector.get<IManagerPlayerModel>();
    }

    std::shared_ptr<IManagerPlayerModel> ManagerPlayer;

  protected:
    std::string_view name() const override { return "TexasHoldemFlipCardEventHandler"; }
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::texas
