/*
 * Declares the handler that links the jackpot push to its own model, apart from seats and table.
 */
#pragma once

#include <memory>

#include "games/texas/handlers/events/TexasEventHandler.h"
#include "games/texas/models/TexasProgressiveModel.h"

namespace quorva::games::texas {

// 136 (122 TexasProgressiveItem): the jackpot.
class TexasProgressiveEventHandler : public TexasEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        // The base takes its own dependencies first.
        TexasEventHandler::inject(injector);
        texasProgressiveModel = injector.get<ITexasProgressiveModel>();
    }

    std::shared_ptr<ITexasProgressiveModel> texasProgressiveModel;

  protected:
    std::string_view name() const override { return "TexasProgressiveEventHandler"; }
    // The jackpot does not depend on the table's state, so it is accepted before the first status.
    bool gated() const override { return false; }
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::texas
