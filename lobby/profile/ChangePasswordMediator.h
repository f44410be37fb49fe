#pragma once

#include <memory>

#include "common/crosscontext/IMainStateMachine.h"
#include "lobby/profile/ChangePasswordView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Sends a checked password change through the state machine and closes the
// form at once; the outcome comes later in a message box.
class ChangePasswordMediator : public ioc::MediatorFor<ChangePasswordView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<protocol::LoginItem> LoginItem;
    std::shared_ptr<common::ISoundModel> soundModel;
};

}  // namespace quorva::lobby
