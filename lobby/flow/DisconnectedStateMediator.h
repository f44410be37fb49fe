#pragma once

#include <memory>

#include "lobby/flow/DisconnectedStateView.h"
#include "main/statemachine/IMainStateMachine.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

class DisconnectedStateMediator : public ioc::MediatorFor<DisconnectedStateView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    void OnReconnect();
    void OnLogOut();

    std::shared_ptr<main::IMainStateMachine> MSM;
    std::shared_ptr<main::IPlayerPrefsService> playerPrefsService;
    std::shared_ptr<protocol::LoginItem> LoginItem;
};

}  // namespace quorva::lobby
