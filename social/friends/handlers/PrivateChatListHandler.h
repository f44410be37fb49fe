#pragma once

#include <memory>

#include "common/service/ServiceHandler.h"
#include "social/friends/statemachine/IFriendStateMachine.h"

namespace quorva::social {

// 62: one page of private history, the ChatListItem as JSON under 35, under
// the waiting overlay. A good reply hands the page's text (35) unread to
// GetChatMessageSuccess; a refusal or a reply without it goes to Error. The
// history is never logged.
class PrivateChatListHandler : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        SM = injector.get<IFriendStateMachine>();
    }
    void Execute() override;

    std::shared_ptr<IFriendStateMachine> SM;
};

}  // namespace quorva::social
