/*
 * Joins the browser connect screen to the main state machine: the view's click event fires
 * state_connect_waiting.
 */
#pragma once

#include <memory>

#include "common/crosscontext/IMainStateMachine.h"
#include "lobby/flow/web/ConnectStateView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby::web {

// A press on the browser connect screen starts the connection.
class ConnectStateMediator : public ioc::MediatorFor<ConnectStateView> {
  public:
    // Has to run before the first press, since the listener uses sm without a null test.
    void inject(ioc::Injector& injector) { sm = injector.get<common::IMainStateMachine>(); }
    void onRegister() override {
        listen(view().viewDispatcher(), ConnectStateView::CLICK_EVENT,
               [this] { sm->StateFire(common::MainTrigger::state_connect_waiting); });
        // The button is bound after the listener is in place, so no press is dispatched unheard.
        view().init();
    }

    std::shared_ptr<common::IMainStateMachine> sm;
};

}  // namespace quorva::lobby::web
