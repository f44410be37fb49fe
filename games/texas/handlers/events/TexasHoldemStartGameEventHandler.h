#pragma once

#include <memory>

#include "games/texas/handlers/events/TexasEventHandler.h"
#include "games/texas/models/TexasExtensionModel.h"

namespace quorva::games::texas {

// 122 (109 TexasStartGame): a hand starts: dealer, blinds and table state
// (server seats as sent), and the extras reset. Acts before the first status.
class TexasHoldemStartGameEventHandler : public TexasEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        TexasEventHandler::inject(injector);
        texasExtensionModel = injector.get<ITexasExtensionModel>();
    }

    std::shared_ptr<ITexasExtensionModel> texasExtensionModel;

  protected:
    std::string_view name() const override { return "TexasHoldemStartGameEventHandler"; }
    bool gated() const override { return false; }
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::texas
