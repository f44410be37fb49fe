#pragma once

#include <memory>

#include "account/users/IUserInfoModel.h"
#include "account/users/IUsersStateMachine.h"
#include "account/users/views/UserInfoView.h"
#include "common/views/IViewModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::account {

// Asks the server (34) for the model's user once the pop-up registers, shows
// the reply or the error, and removes the pop-up on close.
class UserInfoMediator : public ioc::MediatorFor<UserInfoView> {
  public:
    void inject(ioc::Injector& injector) {
        userInfoModel = injector.get<IUserInfoModel>();
        viewModel = injector.get<common::IViewModel>();
        SM = injector.get<IUsersStateMachine>();
    }
    void onRegister() override;

    std::shared_ptr<IUserInfoModel> userInfoModel;
    std::shared_ptr<common::IViewModel> viewModel;
    std::shared_ptr<IUsersStateMachine> SM;
};

}  // namespace quorva::account
