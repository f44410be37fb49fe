#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "common/crosscontext/IFriendListModel.h"
#include "common/models/IMainUserModel.h"
#include "common/service/ServiceHandler.h"
#include "social/friends/chat/IChatModel.h"
#include "social/friends/models/ICurrentFriendModel.h"
#include "social/friends/models/IFriendNotificationModel.h"

namespace quorva::social {

// The base of the friendship events 203 to 208 and 210: reads the FriendItem
// under 35 and drops it, with one log line, when it is unreadable or does not
// pair the player with another user; otherwise Apply runs with it. None of
// them touches the machine.
class FriendEventHandler : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        FriendListModel = injector.get<common::IFriendListModel>();
        ChatModel = injector.get<IChatModel>();
        CurrentFriendModel = injector.get<ICurrentFriendModel>();
        NotificationModel = injector.get<IFriendNotificationModel>();
        MainUserModel = injector.tryGet<common::IMainUserModel>();
    }
    void Execute() override;

    std::shared_ptr<common::IFriendListModel> FriendListModel;
    std::shared_ptr<IChatModel> ChatModel;
    std::shared_ptr<ICurrentFriendModel> CurrentFriendModel;
    std::shared_ptr<IFriendNotificationModel> NotificationModel;
    std::shared_ptr<common::IMainUserModel> MainUserModel;

  protected:
    virtual const char* name() const = 0;
    virtual void Apply(const protocol::FriendItem& item) = 0;

    // The open card shows one side of the item.
    bool cardIsOpen(const protocol::FriendItem& item) const;
    // Closes the screens in order.
    void close(std::initializer_list<std::string_view> screens);
    static std::string senderKey(const protocol::FriendItem& item);
    static std::string recipientKey(const protocol::FriendItem& item);
};

}  // namespace quorva::social
