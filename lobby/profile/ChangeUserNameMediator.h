#pragma once

#include <memory>

#include "common/crosscontext/IMainStateMachine.h"
#include "lobby/profile/ChangeUserNameView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Sends a checked user name through the state machine (45) and shows the
// server's text when it refuses the name.
class ChangeUserNameMediator : public ioc::MediatorFor<ChangeUserNameView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<protocol::LoginItem> LoginItem;
    std::shared_ptr<common::ISoundModel> soundModel;
};

}  // namespace quorva::lobby
