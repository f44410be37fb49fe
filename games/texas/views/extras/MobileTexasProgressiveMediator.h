/*
 * Connects the jackpot panel to the context: inject looks the two models up, and onRegister passes
 * them to the view.
 */
#pragma once

#include <memory>

#include "games/texas/views/extras/MobileTexasProgressiveView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::texas {

// Hands the jackpot panel its models and passes on "progressive_item_update".
class MobileTexasProgressiveMediator : public ioc::MediatorFor<MobileTexasProgressiveView> {
  public:
    void inject(ioc::Injector& injector) {
        texasProgressiveModel = injector.tryGet<ITexasProgressiveModel>();
        soundModel = injector.tryGet<common::ISoundModel>();
    }
    void onRegister() override;

    // Held here between inject and onRegister; the view receives its own shared pointer to the
    // same model.
    std::shared_ptr<ITexasProgressiveModel> texasProgressiveModel;
    std::shared_ptr<common::ISoundModel> soundModel;
};

}  // namespace quorva::games::texas
