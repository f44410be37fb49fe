#pragma once

namespace quorva::main {

// Sign-in through the social network: ends with the network's token in the
// shared LoginItem and action_login, or with state_login when it fails.
class ISocialLoginService {
  public:
    virtual ~ISocialLoginService() = default;

    virtual void InitLogin() = 0;
    // Signs the network's SDK out when a user is signed in.
    virtual void Logout() = 0;
};

}  // namespace quorva::main
