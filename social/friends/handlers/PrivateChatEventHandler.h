#pragma once

#include <memory>

#include "common/crosscontext/IFriendListModel.h"
#include "common/models/IMainUserModel.h"
#include "common/service/ServiceHandler.h"
#include "social/friends/chat/IChatModel.h"
#include "social/friends/models/IFriendNotificationModel.h"

namespace quorva::social {

// 202: a private line (ChatItem JSON under 73). Dropped with one log line
// when unreadable, when its keys do not pair the player with another user,
// when its sender data names another user than FromUserKey, or when it
// comes from a user the player blocked. Otherwise: the list's last message,
// the conversation, the chat notification. Only its id and length are logged.
class PrivateChatEventHandler : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        FriendListModel = injector.get<common::IFriendListModel>();
        ChatModel = injector.get<IChatModel>();
        NotificationModel = injector.get<IFriendNotificationModel>();
        MainUserModel = injector.tryGet<common::IMainUserModel>();
    }
    void Execute() override;

    std::shared_ptr<common::IFriendListModel> FriendListModel;
    std::shared_ptr<IChatModel> ChatModel;
    std::shared_ptr<IFriendNotificationModel> NotificationModel;
    std::shared_ptr<common::IMainUserModel> MainUserModel;
};

}  // namespace quorva::social
