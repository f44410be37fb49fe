#pragma once

#include "platform/ioc/Mediator.h"
#include "social/friends/views/MobileFriendIntroView.h"

namespace quorva::social {

// The intro panel's mediator: runs the view's Init, nothing else.
class MobileFriendIntroMediator : public ioc::MediatorFor<MobileFriendIntroView> {
  public:
    void onRegister() override { view().Init(); }
};

}  // namespace quorva::social
