#pragma once

#include <memory>
#include <string_view>

#include "account/users/IUserModel.h"
#include "common/service/ServiceHandler.h"

namespace quorva::account {

// 46: sends the SearchItem as JSON under 35 for the module "SearchUserModule";
// a reply with code 0 fills IUserModel with the result. Bound to nothing.
class SearchUserHandler : public common::ServiceHandler {
  public:
    static constexpr std::string_view MODULE_KEY = "SearchUserModule";

    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        userModel = injector.get<IUserModel>();
    }
    void Execute() override;

    std::shared_ptr<IUserModel> userModel;
};

}  // namespace quorva::account
