#pragma once

#include <memory>

#include "account/users/IUsersStateMachine.h"
#include "account/users/views/SearchUserView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::account {

// Hands a search to 46 on the context, where nothing is bound: no request
// goes out.
class SearchUserMediator : public ioc::MediatorFor<SearchUserView> {
  public:
    void inject(ioc::Injector& injector) { SM = injector.get<IUsersStateMachine>(); }
    void onRegister() override;

    std::shared_ptr<IUsersStateMachine> SM;
};

}  // namespace quorva::account
