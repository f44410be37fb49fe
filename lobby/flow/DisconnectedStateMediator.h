/*
 * Declares the mediator that restarts the client from the disconnected screen, with or without a
 * login reset.
 */
#pragma once

#include <memory>

#include "common/crosscontext/IMainStateMachine.h"
#include "lobby/flow/DisconnectedStateView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

class DisconnectedStateMediator : public ioc::MediatorFor<DisconnectedStateView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    void OnReconnect();
    void OnLogOut();

    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<common::IPlayerPrefsService> playerPrefsService;
    // Shared with the view: the view counts tries in it, the mediator clears its message.
    std::shared_ptr<protocol::LoginItem> LoginItem;
};

}  // namespace quorva::lobby
