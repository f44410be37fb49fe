/*
 * Declares the mediator that gives the bonus button its models and reacts to its click. inject
 * must run before onRegister, which copies the machine and the timer into the view.
 */
#pragma once

#include <memory>

#include "common/models/SoundModel.h"
#include "economy/bonus/IBonusStateMachine.h"
#include "economy/bonus/ITimerBonusModel.h"
#include "economy/bonus/views/BonusButtonView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::economy {

// The button follows the countdown and the machine; its click opens the wheel.
class BonusButtonMediator : public ioc::MediatorFor<BonusButtonView> {
  public:
    void inject(ioc::Injector& injector) {
        BSM = injector.get<IBonusStateMachine>();
        timerModel = injector.get<ITimerBonusModel>();
        // Sound is optional: without a sound model this stays null, and a click opens the wheel
        // silently.
        soundModel = injector.tryGet<common::ISoundModel>();
    }
    void onRegister() override;

    std::shared_ptr<IBonusStateMachine> BSM;
    std::shared_ptr<ITimerBonusModel> timerModel;
    std::shared_ptr<common::ISoundModel> soundModel;
};

}  // namespace quorva::economy
