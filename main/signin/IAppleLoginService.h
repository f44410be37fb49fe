#pragma once

#include <string>

namespace quorva::main {

// Turns the phone platform's sign-in (its user id) into a login.
class IAppleLoginService {
  public:
    virtual ~IAppleLoginService() = default;

    virtual void InitLogin() = 0;
    virtual void Login(const std::string& token) = 0;
    virtual void Logout() = 0;
};

}  // namespace quorva::main
