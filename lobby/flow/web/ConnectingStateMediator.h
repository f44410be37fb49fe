#pragma once

#include <memory>

#include "common/crosscontext/IMainStateMachine.h"
#include "lobby/flow/web/ConnectingStateView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby::web {

// Listens to the browser connecting screen and does nothing with it.
class ConnectingStateMediator : public ioc::MediatorFor<ConnectingStateView> {
  public:
    void inject(ioc::Injector& injector) { sm = injector.get<common::IMainStateMachine>(); }
    void onRegister() override {
        listen(view().viewDispatcher(), ConnectingStateView::CLICK_EVENT, [] {});
    }

    std::shared_ptr<common::IMainStateMachine> sm;
};

}  // namespace quorva::lobby::web
