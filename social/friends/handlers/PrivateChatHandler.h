#pragma once

#include <memory>

#include "common/crosscontext/IFriendListModel.h"
#include "common/models/IMainUserModel.h"
#include "common/service/ServiceHandler.h"
#include "social/friends/statemachine/IFriendStateMachine.h"

namespace quorva::social {

// 54: a private line, the ChatItem as JSON under 35; sending does not go
// through the machine. A good reply's FriendItem list (35) is added to the
// list; any reply then fires state_ready, which only a success state takes.
// The line's text is never logged.
class PrivateChatHandler : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        SM = injector.get<IFriendStateMachine>();
        FriendListModel = injector.get<common::IFriendListModel>();
        MainUserModel = injector.tryGet<common::IMainUserModel>();
    }
    void Execute() override;

    std::shared_ptr<IFriendStateMachine> SM;
    std::shared_ptr<common::IFriendListModel> FriendListModel;
    std::shared_ptr<common::IMainUserModel> MainUserModel;
};

}  // namespace quorva::social
