#pragma once

#include <memory>

#include "common/service/ServiceHandler.h"
#include "social/friends/statemachine/IFriendStateMachine.h"

namespace quorva::social {

// 46: a user search, the SearchItem as JSON under 35. A good reply (the
// search echoed with its results and paging) reaches SearchUserSuccess; a
// refusal, an unreadable item or paging out of range goes to Error.
class SearchUserHandler : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        SM = injector.get<IFriendStateMachine>();
    }
    void Execute() override;

    std::shared_ptr<IFriendStateMachine> SM;
};

}  // namespace quorva::social
