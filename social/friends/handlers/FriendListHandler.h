#pragma once

#include <memory>

#include "common/crosscontext/IFriendListModel.h"
#include "common/models/IMainUserModel.h"
#include "common/service/ServiceHandler.h"
#include "social/friends/models/IFriendNotificationModel.h"
#include "social/friends/statemachine/IFriendStateMachine.h"

namespace quorva::social {

// 55: the friend list. The request shows the waiting overlay and sends
// {0: 1, 42: "FriendModule"}. A good reply (a FriendItem list under 35)
// replaces the list and raises the notifications; a refused or unreadable
// one keeps the list and shows the server's text (or a fixed one) in red.
// Either way the overlay goes and the machine returns to `ready`.
class FriendListHandler : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        SM = injector.get<IFriendStateMachine>();
        FriendListModel = injector.get<common::IFriendListModel>();
        NotificationModel = injector.get<IFriendNotificationModel>();
        MainUserModel = injector.tryGet<common::IMainUserModel>();
    }
    void Execute() override;

    std::shared_ptr<IFriendStateMachine> SM;
    std::shared_ptr<common::IFriendListModel> FriendListModel;
    std::shared_ptr<IFriendNotificationModel> NotificationModel;
    std::shared_ptr<common::IMainUserModel> MainUserModel;

  private:
    void apply(const std::vector<protocol::FriendItem>& list, const std::string& me);
};

}  // namespace quorva::social
