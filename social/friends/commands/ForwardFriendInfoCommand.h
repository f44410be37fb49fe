#pragma once

#include <memory>

#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"
#include "social/friends/models/IForwardUserModel.h"

namespace quorva::social {

// "FORWARD_FRIEND_INFO": adds the friends screen and the user card, then
// holds the event's UserItem as the forwarded user (none for other data).
class ForwardFriendInfoCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { ForwardUserModel = injector.get<IForwardUserModel>(); }
    void execute() override;

    std::shared_ptr<IForwardUserModel> ForwardUserModel;
};

}  // namespace quorva::social
