#pragma once

#include <memory>

#include "common/crosscontext/IMainStateMachine.h"
#include "lobby/flow/ConnectingStateView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Listens to the connecting screen and ignores it; the view is never set up.
class ConnectingStateMediator : public ioc::MediatorFor<ConnectingStateView> {
  public:
    void inject(ioc::Injector& injector) { sm = injector.get<common::IMainStateMachine>(); }
    void onRegister() override {
        listen(view().viewDispatcher(), ConnectingStateView::CLICK_EVENT, [] {});
    }

    std::shared_ptr<common::IMainStateMachine> sm;
};

}  // namespace quorva::lobby
