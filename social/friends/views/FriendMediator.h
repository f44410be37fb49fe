#pragma once

#include "platform/ioc/Mediator.h"
#include "social/friends/views/FriendView.h"

namespace quorva::social {

// The desktop stub's mediator: registers nothing; bound to no view.
class FriendMediator : public ioc::MediatorFor<FriendView> {
  public:
    void onRegister() override {}
};

}  // namespace quorva::social
