#pragma once

#include <memory>

#include "common/models/SoundModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "social/friends/models/IFriendConfirmModel.h"
#include "social/friends/statemachine/IFriendStateMachine.h"
#include "social/friends/views/MobileFriendConfirmView.h"

namespace quorva::social {

// The confirm dialog's mediator: reads the confirm model once, closes the
// dialog on close and cancel, and on OK closes it, ends search mode and
// starts the operation of the kind. A kind that needs a user and has none
// sends nothing (logged).
class MobileFriendConfirmMediator : public ioc::MediatorFor<MobileFriendConfirmView> {
  public:
    void inject(ioc::Injector& injector) {
        confirmModel = injector.get<IFriendConfirmModel>();
        FSM = injector.get<IFriendStateMachine>();
        soundModel = injector.tryGet<common::ISoundModel>();
    }
    void onRegister() override;
    void OnOk();

    std::shared_ptr<IFriendConfirmModel> confirmModel;
    std::shared_ptr<IFriendStateMachine> FSM;
    std::shared_ptr<common::ISoundModel> soundModel;

  private:
    void close();
};

}  // namespace quorva::social
