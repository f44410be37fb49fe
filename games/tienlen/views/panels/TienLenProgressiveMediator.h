/*
 * Declares the mediator that takes the jackpot and sound models from the injector and keeps them
 * until onRegister passes them to the view.
 */
#pragma once

#include <memory>

#include "games/tienlen/views/panels/TienLenProgressiveView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::tienlen {

// Hands the jackpot panel its models and passes on "progressive_item_update".
class TienLenProgressiveMediator : public ioc::MediatorFor<TienLenProgressiveView> {
  public:
    void inject(ioc::Injector& injector) {
        // Both models are looked up with tryGet and so are optional; either pointer may be null.
        tienLenProgressiveModel = injector.tryGet<ITienLenProgressiveModel>();
        soundModel = injector.tryGet<common::ISoundModel>();
    }
    void onRegister() override;

    std::shared_ptr<ITienLenProgressiveModel> tienLenProgressiveModel;
    std::shared_ptr<common::ISoundModel> soundModel;
};

}  // namespace quorva::games::tienlen
