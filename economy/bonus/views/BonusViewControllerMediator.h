/*
 * On registration the mediator subscribes to the bonus machine's state-change event, and from then
 * on the handler works from the event's payload alone, keeping no state of its own.
 */
#pragma once

#include "economy/bonus/BonusStateMachine.h"
#include "economy/bonus/views/MobileBonusViewController.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Mediator.h"
#include "platform/log/Log.h"

namespace quorva::economy {

// Logs the bonus machine's state changes; no screen follows them.
class BonusViewControllerMediator : public ioc::MediatorFor<MobileBonusViewController> {
  public:
    void onRegister() override {
        listen(dispatcher(), BonusStateMachine::STATE_CHANGE, [](const ioc::Event& e) {
            // An event that carries no BonusStates gives null here and is passed over.
            if (const auto* state = e.dataAs<BonusStates>()) {
                log::info("BonusViewControllerMediator:: " + fsm::describe(*state));
            }
        });
    }
};

}  // namespace quorva::economy
