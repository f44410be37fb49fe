#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/EventKey.h"
#include "platform/ioc/Injector.h"
#include "social/friends/chat/IChatModel.h"

namespace quorva::social {

// The private chat cache: pushed lines are appended, history pages merged by
// message id (held lines first), sender data replaced per user. A line goes
// under the other user of the conversation; a page under its first line's.
// Never emptied as a whole; no size limit.
class ChatModel : public IChatModel {
  public:
    static constexpr ioc::Key<protocol::ChatItem> ADD{"CHAT_LIST_ADD"};
    static constexpr ioc::Key<ChatDataPtr> ADD_RANGE{"CHAT_LIST_ADD_RANGE"};
    static constexpr ioc::Key<protocol::UserItem> UPDATE_CHATDATA{"UPDATE_CHATDATA"};
    static constexpr ioc::Key<> UPDATE{"CHAT_LIST_UPDATE"};

    void inject(ioc::Injector& injector) {
        Dispatcher = injector.get<ioc::EventDispatcher>();
        MainUserModel = injector.tryGet<common::IMainUserModel>();
    }

    ChatMap& ChatDicts() override { return chats_; }
    void ChatDicts(ChatMap chats) override { chats_ = std::move(chats); }
    void AddChats(const protocol::ChatItem& chatItem) override;
    void AddRangeChats(const protocol::ChatListResultItem& data) override;
    void ClearMessageByUserKey(const std::string& otherUserKey) override;
    ChatDataPtr GetChatByUserKey(const std::string& otherUserKey) override;
    void UpdateChatData(const protocol::UserItem& userItem) override;

    std::shared_ptr<ioc::EventDispatcher> Dispatcher;
    std::shared_ptr<common::IMainUserModel> MainUserModel;

  private:
    std::string otherKeyOf(const protocol::ChatItem& chatItem) const;

    ChatMap chats_;
};

}  // namespace quorva::social
