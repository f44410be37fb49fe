#pragma once

#include <memory>

#include "account/users/IUserModel.h"
#include "account/users/views/UsersView.h"
#include "common/views/IViewModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::account {

// Shows IUserModel's list and reloads it on "user_list_update"; a row's
// press is only logged. No screen of the module holds it yet.
class UsersMediator : public ioc::MediatorFor<UsersView> {
  public:
    void inject(ioc::Injector& injector) {
        userModel = injector.get<IUserModel>();
        viewModel = injector.get<common::IViewModel>();
    }
    void onRegister() override;

    std::shared_ptr<IUserModel> userModel;
    std::shared_ptr<common::IViewModel> viewModel;
};

}  // namespace quorva::account
