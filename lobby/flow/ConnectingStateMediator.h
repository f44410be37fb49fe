#pragma once

#include <memory>

#include "lobby/flow/ConnectingStateView.h"
#include "main/statemachine/IMainStateMachine.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Listens to the connecting screen and ignores it; the view is never set up.
class ConnectingStateMediator : public ioc::MediatorFor<ConnectingStateView> {
  public:
    void inject(ioc::Injector& injector) { sm = injector.get<main::IMainStateMachine>(); }
    void onRegister() override {
        listen(view().viewDispatcher(), ConnectingStateView::CLICK_EVENT, [] {});
    }

    std::shared_ptr<main::IMainStateMachine> sm;
};

}  // namespace quorva::lobby
