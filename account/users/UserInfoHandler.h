#pragma once

#include <memory>
#include <string_view>

#include "account/users/IUserInfoModel.h"
#include "common/service/ServiceHandler.h"

namespace quorva::account {

// 34: asks for a user by key (31); a reply with code 0 and a readable UserItem
// under 38 goes to IUserInfoModel, anything else is "error_message" with the
// server's text ("No user found." when the user cannot be read).
class UserInfoHandler : public common::ServiceHandler {
  public:
    static constexpr std::string_view NO_USER = "No user found.";

    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        userInfoModel = injector.get<IUserInfoModel>();
    }
    void Execute() override;

    std::shared_ptr<IUserInfoModel> userInfoModel;

  private:
    void fail(const std::string& text);
};

// 34 without a user key; its reply is only logged. Bound to nothing.
class UsersHandler : public common::ServiceHandler {
  public:
    void Execute() override;
};

}  // namespace quorva::account
